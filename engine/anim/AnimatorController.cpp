/*
 * Turns the JSON text of a controller into an AnimatorController and keeps the results by asset
 * path. Load looks in the cache, then reads the text and hands it to Parse, which runs a
 * ControllerReader over the document. The reader takes parameters first, then layers, and within a
 * layer the states before the transitions, because later parts refer to earlier ones by name and
 * are stored as indexes into them. Every problem is logged and collected as the reading goes on,
 * and a single one makes the whole result null. A null result is cached like a good one until
 * ClearCache runs.
 */
#include "engine/anim/AnimatorController.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"

namespace eng {

using nlohmann::json;

namespace {

// Read in both directions: ReadParameter looks up a type by its text, AnimatorParameterTypeName
// the text by its type.
constexpr std::pair<AnimatorParameterType, const char*> kTypeNames[] = {
    {AnimatorParameterType::Float, "float"},
    {AnimatorParameterType::Int, "int"},
    {AnimatorParameterType::Bool, "bool"},
    {AnimatorParameterType::Trigger, "trigger"},
};

// Keeps quoted content short in messages: a dump of 48 bytes stays whole, while one of 49 becomes
// its first 45 bytes plus the dots, 48 again.
std::string Brief(const json& value) {
    std::string text = value.dump();
    if (text.size() > 48) text = text.substr(0, 45) + "...";
    return text;
}

/// A limit as messages show it: 0, 1, 0.5.
std::string Limit(float v) {
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(v));
    return text;
}

std::string Quoted(const std::string& s) { return "\"" + s + "\""; }

/// A finite number that fits a float.
bool IsNumber(const json& v) {
    // The range is tested as a double, before anything narrows the value, so a later get<float>()
    // cannot overflow. 1e39 is finite as a double but above the largest float (about 3.4e38), so
    // it is refused. Integers pass too.
    return v.is_number() && std::isfinite(v.get<double>()) &&
           std::fabs(v.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}

// Goes by how the parser stored the number, not by its value: 3 passes, 3.0 is stored as floating
// point and fails, and 3000000000 fails because it is above the largest int.
bool IsWhole(const json& v) {
    return v.is_number_integer() && v.get<long long>() >= std::numeric_limits<int>::min() &&
           v.get<long long>() <= std::numeric_limits<int>::max();
}

// Builds the path of an array element for messages, counting from 0: "layers" and 2 give
// "layers[2]".
std::string At(const std::string& path, size_t i) { return path + "[" + std::to_string(i) + "]"; }

/// Reads one controller document, collecting every problem.
class ControllerReader {
public:
    ControllerReader(const std::string& fileName, std::vector<std::string>& errors)
        : file(fileName), problems(errors) {}

    std::shared_ptr<AnimatorController> Read(const json& doc);

private:
    void Known(const json& object, const std::string& path, std::initializer_list<const char*> members);
    void ReadParameters(const json& list);
    std::optional<AnimatorParameter> ReadParameter(const json& p, const std::string& path);
    void ReadLayers(const json& list);
    std::optional<AnimatorLayerDef> ReadLayer(const json& l, const std::string& path);
    std::optional<AnimatorStateDef> ReadState(const json& s, const std::string& path,
                                              const std::string& layer);
    bool ReadBlend(const json& b, const std::string& path, AnimatorStateDef& state);
    std::shared_ptr<const AnimationClip> ReadClip(const json& object, const std::string& path);
    void ReadTransitions(const json& list, const std::string& path, AnimatorLayerDef& layer);
    std::optional<AnimatorTransition> ReadTransition(const json& t, const std::string& path,
                                                     const AnimatorLayerDef& layer);
    std::optional<AnimatorCondition> ReadCondition(const json& c, const std::string& path);
    int StateIndex(const AnimatorLayerDef& layer, const json& object, const char* member,
                   const std::string& path, bool allowAny);
    std::optional<std::string> String(const json& object, const char* member, const std::string& path,
                                      bool required);
    std::optional<float> Number(const json& object, const char* member, const std::string& path,
                                float fallback, float min, float max);
    std::optional<bool> Bool(const json& object, const char* member, const std::string& path, bool fallback);
    /// Reports a problem; false, so a check can end with `return Error(...)`.
    bool Error(const std::string& path, const std::string& what);

    // Both references belong to the caller and must outlive the reader; Parse uses the reader as a
    // temporary within one statement.
    const std::string& file;
    std::vector<std::string>& problems;
    // Points into the object Read owns, and is set before any member is read. ReadBlend and
    // ReadCondition look parameters up through it, so they work only during Read and after
    // ReadParameters.
    AnimatorController* controller = nullptr;
};

std::shared_ptr<AnimatorController> ControllerReader::Read(const json& doc) {
    // The caller's vector may already hold problems from earlier files, so success is judged by
    // growth from this size, not by the vector being empty.
    const size_t before = problems.size();
    if (!doc.is_object()) {
        Error("", "expected a JSON object, found " + Brief(doc));
        return nullptr;
    }
    auto result = std::make_shared<AnimatorController>();
    result->file = file;
    controller = result.get();
    Known(doc, "", {"parameters", "layers"});
    // Parameters come first whatever their order in the file: blends and conditions inside the
    // layers resolve parameter names at once. A document without them is accepted and simply has
    // none, while one without layers is refused below.
    if (const auto p = doc.find("parameters"); p != doc.end()) ReadParameters(*p);
    if (const auto l = doc.find("layers"); l != doc.end())
        ReadLayers(*l);
    else
        Error("layers", "missing (expected an array of at least one layer)");
    // The helpers skip what they refuse and carry on, so by now the controller may lack entries
    // and its indexes may have shifted. This test keeps such a partial controller from getting
    // out, and it also covers problems whose false return nobody looked at.
    return problems.size() == before ? result : nullptr;
}

// Reports each member that is not on the list. Without this, a misspelt optional member such as
// "wieght" would silently leave the default in force. Nothing is returned; the reported problem
// alone makes Read refuse the document.
void ControllerReader::Known(const json& object, const std::string& path,
                             std::initializer_list<const char*> members) {
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (std::none_of(members.begin(), members.end(), [&](const char* m) { return key == m; }))
            Error(path.empty() ? key : path + "." + key, "unknown member");
    }
}

// A bad entry is reported and skipped so that one run lists the problems of all entries. A
// parameter skipped here is missing from the list, so blends and conditions that name it are then
// reported as well.
void ControllerReader::ReadParameters(const json& list) {
    if (!list.is_array()) {
        Error("parameters", "expected an array of parameters, found " + Brief(list));
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string path = At("parameters", i);
        auto p = ReadParameter(list[i], path);
        if (!p) continue;
        // Compares ids rather than names, because lookups go by id and two names with one id could
        // not be told apart. Equal names have equal ids, so this one search finds both cases, and
        // the message below says which it was.
        const auto same = std::find_if(controller->parameters.begin(), controller->parameters.end(),
                                       [&](const AnimatorParameter& q) { return q.id == p->id; });
        if (same != controller->parameters.end()) {
            Error(path + ".name", same->name == p->name
                                      ? "parameter " + Quoted(p->name) + " is declared twice"
                                      : Quoted(p->name) + " has the same id as " + Quoted(same->name) +
                                            " (expected names with distinct ids)");
            continue;
        }
        controller->parameters.push_back(std::move(*p));
    }
}

std::optional<AnimatorParameter> ControllerReader::ReadParameter(const json& p, const std::string& path) {
    if (!p.is_object()) {
        Error(path, "expected a parameter object, found " + Brief(p));
        return std::nullopt;
    }
    Known(p, path, {"name", "type", "default"});
    const auto name = String(p, "name", path + ".name", true);
    const auto typeName = String(p, "type", path + ".type", true);
    // Name and type have both been read by now, so if both are bad both are reported before giving
    // up.
    if (!name || !typeName) return std::nullopt;
    AnimatorParameter result;
    result.name = *name;
    result.id = AnimatorStringToHash(*name);
    const auto type = std::find_if(std::begin(kTypeNames), std::end(kTypeNames),
                                   [&](const auto& t) { return *typeName == t.second; });
    if (type == std::end(kTypeNames)) {
        Error(path + ".type",
              "unknown type " + Quoted(*typeName) + " (expected int, float, bool or trigger)");
        return std::nullopt;
    }
    result.type = type->first;
    const auto d = p.find("default");
    // With no default given, the value stays as AnimatorParameter initialises it.
    if (d == p.end()) return result;
    const std::string at = path + ".default";
    switch (result.type) {
        case AnimatorParameterType::Float:
            // The comma discards the false from Error and returns an empty optional, so reporting
            // and refusing fit in one statement. The same form recurs below.
            if (!IsNumber(*d)) return Error(at, "expected a number, found " + Brief(*d)), std::nullopt;
            result.defaultFloat = d->get<float>();
            break;
        case AnimatorParameterType::Int:
            if (!IsWhole(*d)) return Error(at, "expected a whole number, found " + Brief(*d)), std::nullopt;
            result.defaultInt = d->get<int>();
            break;
        case AnimatorParameterType::Bool:
            if (!d->is_boolean())
                return Error(at, "expected true or false, found " + Brief(*d)), std::nullopt;
            result.defaultBool = d->get<bool>();
            break;
        // Any default on a trigger is refused, even false.
        case AnimatorParameterType::Trigger:
            Error(at, "a trigger has no default (it starts unset)");
            return std::nullopt;
    }
    return result;
}

// The order in the file is kept, since a layer's position is its index. Layer names must differ
// because they are the first half of each state's full name: two layers called "Base" that both
// had a state "run" would both yield "Base.run".
void ControllerReader::ReadLayers(const json& list) {
    if (!list.is_array() || list.empty()) {
        Error("layers", "expected an array of at least one layer, found " + Brief(list));
        return;
    }
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string path = At("layers", i);
        auto layer = ReadLayer(list[i], path);
        if (!layer) continue;
        const bool taken = std::any_of(controller->layers.begin(), controller->layers.end(),
                                       [&](const AnimatorLayerDef& l) { return l.name == layer->name; });
        if (taken) {
            Error(path + ".name", "layer " + Quoted(layer->name) + " is declared twice");
            continue;
        }
        controller->layers.push_back(std::move(*layer));
    }
}

// Reads a layer in dependent steps: all states, then the default state, then the transitions, the
// last two turning state names into indexes. Failing early skips only the steps that could not
// work without what failed.
std::optional<AnimatorLayerDef> ControllerReader::ReadLayer(const json& l, const std::string& path) {
    if (!l.is_object()) {
        Error(path, "expected a layer object, found " + Brief(l));
        return std::nullopt;
    }
    Known(l, path, {"name", "weight", "defaultState", "states", "transitions"});
    AnimatorLayerDef layer;
    const auto name = String(l, "name", path + ".name", true);
    const auto weight = Number(l, "weight", path + ".weight", 1.0f, 0.0f, 1.0f);
    const auto states = l.find("states");
    // Tested before the name check below, so a layer lacking both a name and states gets both
    // reported.
    if (states == l.end() || !states->is_array() || states->empty()) {
        Error(path + ".states", "expected an array of at least one state, found " +
                                    (states == l.end() ? std::string("none") : Brief(*states)));
        return std::nullopt;
    }
    if (!name) return std::nullopt;
    layer.name = *name;
    // The 1 given by value_or matters only for a refused weight, and then ok is false and the
    // layer is dropped; a missing weight already came back from Number as 1.
    layer.defaultWeight = weight.value_or(1.0f);
    bool ok = weight.has_value();
    for (size_t i = 0; i < states->size(); ++i) {
        const std::string at = At(path + ".states", i);
        auto state = ReadState((*states)[i], at, layer.name);
        if (!state) {
            ok = false;
            continue;
        }
        // Within a layer the short name must be unique, as StateIndex finds states by it and
        // returns the first match.
        const bool taken = std::any_of(layer.states.begin(), layer.states.end(),
                                       [&](const AnimatorStateDef& s) { return s.name == state->name; });
        if (taken) {
            Error(at + ".name",
                  "state " + Quoted(state->name) + " is declared twice in layer " + Quoted(layer.name));
            ok = false;
            continue;
        }
        layer.states.push_back(std::move(*state));
    }
    if (!ok) return std::nullopt;  // transitions name states: reading them now would only add noise
    if (l.contains("defaultState")) {
        // "any" has no special meaning here, so a result below 0 is always the reported -2.
        const int d = StateIndex(layer, l, "defaultState", path + ".defaultState", false);
        if (d < 0) return std::nullopt;
        layer.defaultState = d;
    }
    // Bad transitions do not fail the layer here: it is returned without them, and the problems
    // they reported make Read refuse the document.
    if (const auto t = l.find("transitions"); t != l.end()) ReadTransitions(*t, path + ".transitions", layer);
    return layer;
}

// Reads a state whose motion is either one clip or a blend. Both end up in state.motions, so the
// rest of the code has one form to deal with.
std::optional<AnimatorStateDef> ControllerReader::ReadState(const json& s, const std::string& path,
                                                            const std::string& layer) {
    if (!s.is_object()) {
        Error(path, "expected a state object, found " + Brief(s));
        return std::nullopt;
    }
    Known(s, path, {"name", "clip", "blend", "speed", "loop"});
    AnimatorStateDef state;
    const auto name = String(s, "name", path + ".name", true);
    const auto speed = Number(s, "speed", path + ".speed", 1.0f, 0.0f, std::numeric_limits<float>::max());
    bool ok = name && speed;
    const bool hasClip = s.contains("clip");
    // Equal answers mean trouble in both ways: true and true is a clip and a blend together, false
    // and false is no motion at all. Past this test exactly one is present, so s["blend"] below
    // does exist.
    if (hasClip == s.contains("blend")) {
        Error(path, hasClip ? "has both a clip and a blend (expected one of them)"
                            : "has no motion (expected \"clip\" or \"blend\")");
        return std::nullopt;
    }
    if (hasClip) {
        auto clip = ReadClip(s, path + ".clip");
        // A plain clip becomes a single motion with threshold 0. A clip that failed to load is not
        // added, which keeps null pointers out of the list.
        if (clip) state.motions.push_back({std::move(clip), 0.0f});
        ok = ok && !state.motions.empty();
    } else {
        // ReadBlend stands on the left of && so that it runs, and reports, even when the name or
        // speed has already failed.
        ok = ReadBlend(s["blend"], path + ".blend", state) && ok;
    }
    // Without a "loop" member the state loops if its first motion's clip does; for a blend that is
    // the motion with the lowest threshold. The empty test is needed because a state whose clips
    // were all refused still gets here.
    const bool clipLoops = !state.motions.empty() && state.motions[0].clip->wrapMode() == WrapMode::Loop;
    const auto loop = Bool(s, "loop", path + ".loop", clipLoops);
    if (!ok || !loop) return std::nullopt;
    state.name = *name;
    // Layer "Base Layer" and state "reload" give "Base Layer.reload", the form
    // AnimatorStateInfo::IsName takes. The full and the short name are hashed separately, so a
    // state can be recognised by either.
    state.fullName = layer + "." + state.name;
    state.fullPathHash = AnimatorStringToHash(state.fullName);
    state.shortNameHash = AnimatorStringToHash(state.name);
    state.speed = *speed;
    state.loop = *loop;
    return state;
}

// Fills state.blendParameter and state.motions, and goes on after a bad entry so that all are
// reported. False means the state must be dropped, though some motions may already have been added
// to it.
bool ControllerReader::ReadBlend(const json& b, const std::string& path, AnimatorStateDef& state) {
    if (!b.is_object()) return Error(path, "expected a blend object, found " + Brief(b));
    Known(b, path, {"parameter", "motions"});
    bool ok = true;
    if (const auto name = String(b, "parameter", path + ".parameter", true)) {
        // An index into controller->parameters, or -1 when no parameter has that id. Only a float
        // parameter can drive a blend; an int is refused rather than converted.
        state.blendParameter = controller->FindParameter(AnimatorStringToHash(*name));
        if (state.blendParameter < 0)
            ok = Error(path + ".parameter", "unknown parameter " + Quoted(*name));
        else if (controller->parameters[static_cast<size_t>(state.blendParameter)].type !=
                 AnimatorParameterType::Float)
            ok = Error(path + ".parameter", Quoted(*name) + " is not a float parameter");
    } else {
        ok = false;
    }
    const auto motions = b.find("motions");
    if (motions == b.end() || !motions->is_array() || motions->empty())
        return Error(path + ".motions", "expected an array of at least one motion, found " +
                                            (motions == b.end() ? std::string("none") : Brief(*motions)));
    for (size_t i = 0; i < motions->size(); ++i) {
        const json& m = (*motions)[i];
        const std::string at = At(path + ".motions", i);
        if (!m.is_object()) {
            ok = Error(at, "expected a motion object, found " + Brief(m));
            continue;
        }
        Known(m, at, {"threshold", "clip"});
        const auto t = m.find("threshold");
        // The clip is loaded before the threshold is checked, so a motion with both wrong has both
        // reported.
        auto clip = ReadClip(m, at + ".clip");
        if (t == m.end() || !IsNumber(*t)) {
            ok = Error(at + ".threshold",
                       "expected a number, found " + (t == m.end() ? std::string("none") : Brief(*t)));
            continue;
        }
        const float threshold = t->get<float>();
        // Thresholds must strictly increase, so neighbouring motions have a gap above zero between
        // them: 0, 0.5, 0.5 is refused at the third. The comparison is made on floats, so 0.1 and
        // 0.10000000001 count as equal and are refused too. It looks back at the last accepted
        // motion, not at one skipped for an error.
        if (!state.motions.empty() && threshold <= state.motions.back().threshold) {
            ok = Error(at + ".threshold",
                       "threshold " + Brief(*t) +
                           " is not above the previous motion's (expected increasing thresholds)");
            continue;
        }
        if (!clip) {
            ok = false;
            continue;
        }
        state.motions.push_back({std::move(clip), threshold});
    }
    return ok;
}

// Reads the "clip" member of a state or of a blend's motion; `path` serves only the messages. The
// clip is loaded right here, so a controller that is handed out has all its clips loaded, and a
// missing one shows up when the controller loads rather than in the middle of play.
std::shared_ptr<const AnimationClip> ControllerReader::ReadClip(const json& object, const std::string& path) {
    const auto it = object.find("clip");
    if (it == object.end() || !it->is_string() || it->get<std::string>().empty()) {
        Error(path, "expected the asset path of a clip, found " +
                        (it == object.end() ? std::string("none") : Brief(*it)));
        return nullptr;
    }
    const std::string asset = it->get<std::string>();
    auto clip = AnimationClip::Load(asset);
    if (!clip) Error(path, Quoted(asset) + " is not a loadable clip");
    return clip;
}

void ControllerReader::ReadTransitions(const json& list, const std::string& path, AnimatorLayerDef& layer) {
    if (!list.is_array()) {
        Error(path, "expected an array of transitions, found " + Brief(list));
        return;
    }
    // Two lists make a stable split: a file order of own A, any B, own C, any D becomes B, D, A,
    // C. File order within each group counts, because the first transition that fits is the one
    // that starts.
    std::vector<AnimatorTransition> any;
    std::vector<AnimatorTransition> own;
    for (size_t i = 0; i < list.size(); ++i)
        if (auto t = ReadTransition(list[i], At(path, i), layer))
            (t->from < 0 ? any : own).push_back(std::move(*t));
    // Any-state transitions are tried before a state's own, so a command from game code wins over a
    // state playing out.
    layer.transitions = std::move(any);
    layer.transitions.insert(layer.transitions.end(), own.begin(), own.end());
}

// Reads everything it can before deciding, so one pass reports all bad members. A missing exitTime
// means 1, one full pass of the state, and a missing duration means 0.
std::optional<AnimatorTransition> ControllerReader::ReadTransition(const json& t, const std::string& path,
                                                                   const AnimatorLayerDef& layer) {
    if (!t.is_object()) {
        Error(path, "expected a transition object, found " + Brief(t));
        return std::nullopt;
    }
    Known(t, path,
          {"from", "to", "conditions", "hasExitTime", "exitTime", "duration", "canTransitionToSelf"});
    AnimatorTransition result;
    result.from = StateIndex(layer, t, "from", path + ".from", true);
    result.to = StateIndex(layer, t, "to", path + ".to", false);
    const auto hasExit = Bool(t, "hasExitTime", path + ".hasExitTime", false);
    const auto exitTime =
        Number(t, "exitTime", path + ".exitTime", 1.0f, 0.0f, std::numeric_limits<float>::max());
    const auto duration =
        Number(t, "duration", path + ".duration", 0.0f, 0.0f, std::numeric_limits<float>::max());
    const auto toSelf = Bool(t, "canTransitionToSelf", path + ".canTransitionToSelf", false);
    // For `from`, -1 is the valid "any" and only -2 is a failure, while `to` must be a real index.
    // The optionals are tested here for having been read, not for being true: a hasExitTime of
    // false still passes. Their values may be taken only after the `if (!ok)` return below.
    bool ok = result.from != -2 && result.to >= 0 && hasExit && exitTime && duration && toSelf;
    if (const auto c = t.find("conditions"); c != t.end()) {
        if (!c->is_array()) {
            ok = Error(path + ".conditions", "expected an array of conditions, found " + Brief(*c));
        } else {
            for (size_t i = 0; i < c->size(); ++i) {
                auto condition = ReadCondition((*c)[i], At(path + ".conditions", i));
                if (condition)
                    result.conditions.push_back(*condition);
                else
                    ok = false;
            }
        }
    }
    if (!ok) return std::nullopt;
    // The flag makes sense only for a transition from "any", whose target may be the state already
    // playing. Setting it to false on an ordinary transition is accepted.
    if (toSelf.value() && result.from >= 0)
        return Error(path + ".canTransitionToSelf",
                     "only a transition from \"any\" can be set to reach itself"),
               std::nullopt;
    // Conditions count as met when all of them hold, which an empty list does trivially. With no
    // exit time either, the transition would start as soon as its source state was tried.
    if (!hasExit.value() && result.conditions.empty())
        return Error(path, "has no condition and no exit time (expected at least one of them)"), std::nullopt;
    result.hasExitTime = *hasExit;
    result.exitTime = *exitTime;
    result.duration = *duration;
    result.canTransitionToSelf = *toSelf;
    return result;
}

// Turns a parameter name and a mode word into an index and a ConditionMode. Which words are
// allowed, and whether a value is needed, depends on the parameter's type, so the parameter has to
// be found first.
std::optional<AnimatorCondition> ControllerReader::ReadCondition(const json& c, const std::string& path) {
    if (!c.is_object()) {
        Error(path, "expected a condition object, found " + Brief(c));
        return std::nullopt;
    }
    Known(c, path, {"parameter", "mode", "value"});
    const auto name = String(c, "parameter", path + ".parameter", true);
    if (!name) return std::nullopt;
    AnimatorCondition result;
    // Stored as a position in controller->parameters, so that list must not be reordered or
    // shortened once conditions have been read.
    result.parameter = controller->FindParameter(AnimatorStringToHash(*name));
    if (result.parameter < 0) {
        Error(path + ".parameter", "unknown parameter " + Quoted(*name));
        return std::nullopt;
    }
    const AnimatorParameterType type = controller->parameters[static_cast<size_t>(result.parameter)].type;
    const auto modeName = String(c, "mode", path + ".mode", type != AnimatorParameterType::Trigger);
    // A trigger may leave the mode out, as "set" is its only one. If its mode is present but
    // malformed, String has reported it and reading goes on as "set"; the reported problem still
    // refuses the document.
    if (!modeName && type != AnimatorParameterType::Trigger) return std::nullopt;
    struct Allowed {
        AnimatorParameterType type;
        const char* name;
        ConditionMode mode;
    };
    // Each row is one permitted pair of type and word. Float has no "equals" or "notequals", and
    // "true" on a bool and "set" on a trigger both become If.
    static constexpr Allowed kModes[] = {
        {AnimatorParameterType::Int, "equals", ConditionMode::Equals},
        {AnimatorParameterType::Int, "notequals", ConditionMode::NotEquals},
        {AnimatorParameterType::Int, "greater", ConditionMode::Greater},
        {AnimatorParameterType::Int, "less", ConditionMode::Less},
        {AnimatorParameterType::Float, "greater", ConditionMode::Greater},
        {AnimatorParameterType::Float, "less", ConditionMode::Less},
        {AnimatorParameterType::Bool, "true", ConditionMode::If},
        {AnimatorParameterType::Bool, "false", ConditionMode::IfNot},
        {AnimatorParameterType::Trigger, "set", ConditionMode::If},
    };
    // Indexed by the numeric value of the type, so the texts must stay in the order of the
    // AnimatorParameterType enumerators: float, int, bool, trigger. A new type needs an entry here
    // as well as rows in kModes and kTypeNames.
    static constexpr const char* kExpected[] = {"greater or less", "equals, notequals, greater or less",
                                                "true or false", "set"};
    const std::string mode = modeName.value_or("set");
    const auto found = std::find_if(std::begin(kModes), std::end(kModes),
                                    [&](const Allowed& a) { return a.type == type && mode == a.name; });
    if (found == std::end(kModes)) {
        Error(path + ".mode", "mode " + Quoted(mode) + " does not apply to " +
                                  AnimatorParameterTypeName(type) + " parameter " + Quoted(*name) +
                                  " (expected " + kExpected[static_cast<size_t>(type)] + ")");
        return std::nullopt;
    }
    result.mode = found->mode;
    const auto v = c.find("value");
    const bool wantsValue = type == AnimatorParameterType::Int || type == AnimatorParameterType::Float;
    // A value on a bool or trigger condition is refused rather than ignored, so that it cannot
    // seem to have an effect.
    if (!wantsValue) {
        if (v != c.end())
            return Error(path + ".value",
                         "a " + std::string(AnimatorParameterTypeName(type)) + " condition takes no value"),
                   std::nullopt;
        return result;
    }
    // An int parameter needs a whole number, so 2.5 is refused for it, while a float parameter
    // takes both 2 and 2.5.
    const bool fits = v != c.end() && (type == AnimatorParameterType::Int ? IsWhole(*v) : IsNumber(*v));
    if (!fits) {
        Error(path + ".value", std::string("expected ") +
                                   (type == AnimatorParameterType::Int ? "a whole number" : "a number") +
                                   ", found " + (v == c.end() ? std::string("none") : Brief(*v)));
        return std::nullopt;
    }
    // The two kinds of threshold have separate fields; only the one that matches the parameter's
    // type is set.
    if (type == AnimatorParameterType::Int)
        result.intThreshold = v->get<int>();
    else
        result.threshold = v->get<float>();
    return result;
}

/// The index of the state a member names; -1 for "any" when allowed; -2 (reported) when bad.
int ControllerReader::StateIndex(const AnimatorLayerDef& layer, const json& object, const char* member,
                                 const std::string& path, bool allowAny) {
    const auto name = String(object, member, path, true);
    if (!name) return -2;
    // Tested before the state names, so as a source "any" always means every state, even if some
    // state bears that name. Where it is not allowed, "any" is looked up like any other name.
    if (allowAny && *name == "any") return -1;
    for (size_t i = 0; i < layer.states.size(); ++i)
        if (layer.states[i].name == *name) return static_cast<int>(i);
    Error(path, "no state " + Quoted(*name) + " in layer " + Quoted(layer.name) +
                    (allowAny ? " (expected a state name or \"any\")" : ""));
    return -2;
}

// Returns an empty optional both for a missing and for a bad string. With `required` false only
// the bad one is reported, so a caller that must tell them apart cannot do so from the result.
std::optional<std::string> ControllerReader::String(const json& object, const char* member,
                                                    const std::string& path, bool required) {
    const auto it = object.find(member);
    if (it == object.end()) {
        if (required) Error(path, "missing (expected a non-empty string)");
        return std::nullopt;
    }
    if (!it->is_string() || it->get<std::string>().empty()) {
        Error(path, "expected a non-empty string, found " + Brief(*it));
        return std::nullopt;
    }
    return it->get<std::string>();
}

std::optional<float> ControllerReader::Number(const json& object, const char* member, const std::string& path,
                                              float fallback, float min, float max) {
    const auto it = object.find(member);
    // A missing member is not an error and gives the fallback, which is not checked against the
    // range. An empty result therefore means that a value was there and was refused.
    if (it == object.end()) return fallback;
    // Both limits are included. The comparison is made after narrowing to float, so 1.00000001
    // reads as exactly 1 and fits a range from 0 to 1.
    if (!IsNumber(*it) || it->get<float>() < min || it->get<float>() > max) {
        // Passing the largest float as `max` means there is no upper limit, and the message then
        // reads "of at least 0" instead of printing that number.
        const std::string range = max == std::numeric_limits<float>::max()
                                      ? "of at least " + Limit(min)
                                      : "from " + Limit(min) + " to " + Limit(max);
        Error(path, "expected a number " + range + ", found " + Brief(*it));
        return std::nullopt;
    }
    return it->get<float>();
}

// The result has three cases: true, false, or empty when refused. Testing the optional itself asks
// only whether it was read, so callers must look inside it for the setting.
std::optional<bool> ControllerReader::Bool(const json& object, const char* member, const std::string& path,
                                           bool fallback) {
    const auto it = object.find(member);
    if (it == object.end()) return fallback;
    if (!it->is_boolean()) {
        Error(path, "expected true or false, found " + Brief(*it));
        return std::nullopt;
    }
    return it->get<bool>();
}

bool ControllerReader::Error(const std::string& path, const std::string& what) {
    // Gives for example "a.json: layers[0].weight: expected a number from 0 to 1, found 2"; with
    // an empty path, for the document as a whole, the middle part is left out.
    std::string line = file + ": " + (path.empty() ? "" : path + ": ") + what;
    // Must come before the move below, which leaves the string's content unspecified.
    LogError(line);
    problems.push_back(std::move(line));
    return false;
}

struct ControllerCache {
    // Holds null for assets that could not be read or were refused, so finding a key does not mean
    // there is a controller.
    std::map<std::string, std::shared_ptr<const AnimatorController>, std::less<>> controllers;
    // Stays true when the map is cleared, so the reset handler is registered once and not again
    // after each reset.
    bool resetRegistered = false;
};

ControllerCache& Cache() {
    // Built on the first call, so it is ready even if something loads a controller while other
    // static objects are still being set up.
    static ControllerCache cache;
    return cache;
}

}  // namespace

// This is the 32-bit FNV-1a hash. Multiplication wraps in unsigned arithmetic, and the result is
// then taken as a signed int, so ids may be negative: "a" gives 0xE40C292C, which is -468965076. A
// negative id is therefore no sign of failure. Case counts, and different names can share an id,
// which ReadParameters checks for.
int AnimatorStringToHash(std::string_view name) {
    uint32_t h = 2166136261u;
    for (const char c : name) {
        // The cast makes bytes above 127, as in UTF-8 names, hash alike whether char is signed or
        // not; a sign-extended char would flip the upper bits of h too.
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return static_cast<int>(h);
}

const char* AnimatorParameterTypeName(AnimatorParameterType type) {
    for (const auto& [t, name] : kTypeNames)
        if (t == type) return name;
    // Reached only for a type that has no row in kTypeNames.
    return "float";
}

// Returns a position in `parameters`, not an id, or -1 if none matches. In a controller that Parse
// returned the ids are distinct, so the first match is the only one.
int AnimatorController::FindParameter(int id) const {
    for (size_t i = 0; i < parameters.size(); ++i)
        if (parameters[i].id == id) return static_cast<int>(i);
    return -1;
}

std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view text,
                                                                    const std::string& fileName,
                                                                    std::vector<std::string>* errors) {
    std::vector<std::string> local;
    // Callers may pass null for `errors`; the problems then go to the local vector, which the
    // reader needs in order to judge success. A vector that is passed in is added to, never
    // cleared.
    std::vector<std::string>& problems = errors ? *errors : local;
    // Returns nullptr so that `return fail(...)` logs, records and refuses in one go; the nullptr
    // converts to the empty shared_ptr that Parse returns.
    auto fail = [&](std::string problem) {
        LogError(problem);
        problems.push_back(std::move(problem));
        return nullptr;
    };
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        std::string what = e.what();  // "[json.exception...] parse error at line L, column C: ..."
        if (const size_t at = what.find("at line"); at != std::string::npos) what = what.substr(at);
        return fail(fileName + ": not valid JSON " + what);
    } catch (const json::exception& e) {  // a number too large for any type, say
        return fail(fileName + ": cannot read the controller: " + e.what());
    }
    try {
        // The finished controller becomes const on return, so every user of the cached object
        // shares it read-only. If an exception ends the reading, problems found before it remain
        // in the list.
        return ControllerReader(fileName, problems).Read(doc);
    } catch (const std::exception& e) {  // a value out of a type's range, say
        return fail(fileName + ": cannot read the controller: " + e.what());
    }
}

std::shared_ptr<const AnimatorController> AnimatorController::Load(const std::string& assetPath) {
    ControllerCache& cache = Cache();
    if (!cache.resetRegistered) {
        cache.resetRegistered = true;
        // Registered at the first load, so a program that loads no controller registers nothing.
        Engine::OnReset(ClearCache);
    }
    // Also returns a stored null: an asset that failed is not read or reported again on later
    // calls, and a corrected file is picked up only after ClearCache.
    if (const auto it = cache.controllers.find(assetPath); it != cache.controllers.end()) return it->second;
    std::shared_ptr<const AnimatorController> controller;
    if (const auto text = LoadTextResource(assetPath)) controller = Parse(*text, assetPath);  // else logged
    // The controller is stored only after Parse has finished, so no half-read one is ever found in
    // the map.
    cache.controllers.emplace(assetPath, controller);
    return controller;
}

// Drops only the cache's own references. An animator that holds a controller keeps it alive, while
// the next Load of that path reads the file again and yields a separate object.
void AnimatorController::ClearCache() { Cache().controllers.clear(); }

}  // namespace eng
