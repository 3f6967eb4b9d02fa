/*
 * Turns JSON clip files into AnimationClip objects and caches them by asset path. Load tries the
 * cache, then reads the text and hands it to Parse, where a ClipReader checks the document and
 * fills the clip. The reader goes on after a problem so that one run can report several, but a
 * single problem is enough to reject the whole clip. A failed load is cached as null, so the file
 * is not read again until ClearCache. The last two functions hold the angle rule that the player
 * uses for blending.
 */
#include "engine/anim/AnimationClip.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"

namespace eng {

using nlohmann::json;

namespace {

// Shorter clips would make normalised time and loop counting meaningless.
constexpr float kMinClipLength = 0.001f;

// Used in both directions, so these spellings are the ones that clip files have to use.
constexpr std::array<std::pair<WrapMode, const char*>, 5> kWrapNames{{
    {WrapMode::Default, "default"},
    {WrapMode::Once, "once"},
    {WrapMode::Loop, "loop"},
    {WrapMode::PingPong, "pingpong"},
    {WrapMode::ClampForever, "clampforever"},
}};

// In the order of TransformProperty.
constexpr std::array<const char*, static_cast<size_t>(TransformProperty::Count)> kPropertyNames{{
    "localPosition.x",
    "localPosition.y",
    "localPosition.z",
    "localEulerAngles.x",
    "localEulerAngles.y",
    "localEulerAngles.z",
    "localRotation.x",
    "localRotation.y",
    "localRotation.z",
    "localRotation.w",
    "localScale.x",
    "localScale.y",
    "localScale.z",
}};

std::string Brief(const json& value) {
    std::string text = value.dump();
    // 45 characters and three dots make 48 again, so the quoted value keeps to the limit.
    if (text.size() > 48) text = text.substr(0, 45) + "...";
    return text;
}

std::pair<size_t, size_t> LineColumn(std::string_view text, size_t byte) {
    size_t line = 1;
    size_t column = 1;
    for (size_t i = 0; i + 1 < byte && i < text.size(); ++i) {
        if (text[i] == '\n') {
            ++line;
            column = 1;
        } else {
            ++column;
        }
    }
    return {line, column};
}

/// A finite number that fits a float.
bool IsNumber(const json& v) {
    // The type test comes first because get<double> throws on a value that is not a number. The
    // range is checked as a double, before narrowing, so 1e39 is refused here.
    return v.is_number() && std::isfinite(v.get<double>()) &&
           std::fabs(v.get<double>()) <= static_cast<double>(std::numeric_limits<float>::max());
}

/// Reads one clip document, collecting every problem.
class ClipReader {
public:
    ClipReader(const std::string& fileName, std::vector<std::string>& errors)
        : file(fileName), problems(errors) {}

    std::shared_ptr<AnimationClip> Read(const json& doc);

private:
    bool Known(const json& object, const std::string& path, std::initializer_list<const char*> members);
    std::optional<float> Length(const json& doc);
    void ReadCurves(const json& list, float length, AnimationClip& clip);
    std::optional<ClipCurve> ReadCurve(const json& c, const std::string& path, float length);
    bool ReadTarget(const json& c, const std::string& path, ClipCurve& curve);
    std::optional<std::vector<Keyframe>> ReadKeys(const json& keys, const std::string& path, float length);
    void ReadEvents(const json& list, float length, AnimationClip& clip);
    std::optional<ClipEvent> ReadEvent(const json& e, const std::string& path, float length);
    bool ReadArgument(const json& e, const std::string& path, ClipEvent& event);
    std::optional<std::string> String(const json& object, const char* member, const std::string& path,
                                      bool required, bool allowEmpty);
    /// Reports a problem; false, so a check can end with `return Error(...)`.
    bool Error(const std::string& path, const std::string& what);

    // Both members are references to what the caller passed in, so a reader is meant to live no
    // longer than the call that made it.
    const std::string& file;
    std::vector<std::string>& problems;
    // Number of problems already in the caller's list when Read began, so that messages from
    // earlier files do not count against this clip.
    size_t before = 0;
};

std::shared_ptr<AnimationClip> ClipReader::Read(const json& doc) {
    before = problems.size();
    if (!doc.is_object()) {
        Error("", "expected a JSON object, found " + Brief(doc));
        return nullptr;
    }
    // The result can be ignored, since an unknown member is recorded as a problem and fails the
    // clip at the end.
    Known(doc, "", {"name", "length", "wrapMode", "curves", "events"});
    const auto name = String(doc, "name", "name", true, false);
    WrapMode wrap = WrapMode::Default;
    if (const auto mode = String(doc, "wrapMode", "wrapMode", false, false); mode && !mode->empty()) {
        if (const auto parsed = WrapModeFromName(*mode))
            wrap = *parsed;
        else
            Error("wrapMode", "unknown wrap mode \"" + *mode +
                                  "\" (expected default, once, loop, pingpong or clampforever)");
    }
    // Read before the name is tested, so that a file lacking both has both reported.
    const auto length = Length(doc);
    // Curves and events are checked against the length, so without one they are not looked at, and
    // their problems show up only once the length is right.
    if (!name || !length) return nullptr;
    auto clip = std::make_shared<AnimationClip>(*name, *length, wrap);
    clip->SetSource(file);
    if (const auto c = doc.find("curves"); c != doc.end()) ReadCurves(*c, *length, *clip);
    if (const auto e = doc.find("events"); e != doc.end()) ReadEvents(*e, *length, *clip);
    // Compares counts and not return values: each check records its own problem, and none has to
    // be passed up through the callers.
    return problems.size() == before ? clip : nullptr;
}

// Reports members outside the given list, so a misspelt optional member is an error and not
// silently ignored. The path locates it, as in curves[0].feild.
bool ClipReader::Known(const json& object, const std::string& path,
                       std::initializer_list<const char*> members) {
    bool ok = true;
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (std::find_if(members.begin(), members.end(), [&](const char* m) { return key == m; }) !=
            members.end())
            continue;
        Error(path.empty() ? key : path + "." + key, "unknown member");
        ok = false;
    }
    return ok;
}

/// The given length, else the last key or event time: a clip lasts as long as something happens.
std::optional<float> ClipReader::Length(const json& doc) {
    if (const auto l = doc.find("length"); l != doc.end()) {
        if (!IsNumber(*l) || l->get<double>() < kMinClipLength) {
            Error("length", "expected a number of seconds of at least 0.001, found " + Brief(*l));
            return std::nullopt;
        }
        return l->get<float>();
    }
    float last = 0.0f;
    // Times that are not numbers are passed over without a message here; ReadKeys and ReadEvent
    // report them if a length is found.
    auto consider = [&](const json& t) {
        if (IsNumber(t)) last = std::max(last, t.get<float>());
    };
    // Nothing below this level has been checked yet, so each type is tested before the value is
    // looked into. Keys up to 0.5 and an event at 0.8 give a length of 0.8.
    if (const auto c = doc.find("curves"); c != doc.end() && c->is_array())
        for (const json& curve : *c)
            if (const auto k = curve.is_object() ? curve.find("keys") : curve.end();
                curve.is_object() && k != curve.end() && k->is_array())
                for (const json& key : *k)
                    if (key.is_array() && !key.empty()) consider(key[0]);
    if (const auto e = doc.find("events"); e != doc.end() && e->is_array())
        for (const json& event : *e)
            if (event.is_object() && event.contains("time")) consider(event["time"]);
    // Holds when there are no times at all and also when everything happens at 0, as in a
    // single-key pose, which needs an explicit length.
    if (last < kMinClipLength) {
        Error("length", "no length given, and no key or event after time 0 to take it from");
        return std::nullopt;
    }
    return last;
}

void ClipReader::ReadCurves(const json& list, float length, AnimationClip& clip) {
    if (!list.is_array()) {
        Error("curves", "expected an array of curves, found " + Brief(list));
        return;
    }
    // A curve that fails is left out and the next one is still read, to gather further problems.
    for (size_t i = 0; i < list.size(); ++i)
        if (auto curve = ReadCurve(list[i], "curves[" + std::to_string(i) + "]", length))
            clip.AddCurve(std::move(*curve));
}

std::optional<ClipCurve> ClipReader::ReadCurve(const json& c, const std::string& path, float length) {
    if (!c.is_object()) {
        Error(path, "expected a curve object, found " + Brief(c));
        return std::nullopt;
    }
    Known(c, path, {"path", "property", "component", "field", "interpolation", "keys"});
    ClipCurve curve;
    // Kept for later instead of returning at once, so that the problems of the keys are reported
    // in the same run.
    const bool targetOk = ReadTarget(c, path, curve);
    // Linear applies when the member is absent. A wrong value also leaves linear in place, but it
    // has recorded a problem that rejects the clip.
    CurveInterpolation mode = CurveInterpolation::Linear;
    if (const auto i = String(c, "interpolation", path + ".interpolation", false, false)) {
        if (*i == "smooth")
            mode = CurveInterpolation::Smooth;
        else if (*i != "linear")
            Error(path + ".interpolation", "expected \"linear\" or \"smooth\", found \"" + *i + "\"");
    }
    const auto k = c.find("keys");
    if (k == c.end()) {
        Error(path + ".keys", "missing (expected an array of [time, value] pairs)");
        return std::nullopt;
    }
    auto keys = ReadKeys(*k, path + ".keys", length);
    if (!keys || !targetOk) return std::nullopt;
    curve.curve = AnimationCurve(std::move(*keys), mode);
    return curve;
}

bool ClipReader::ReadTarget(const json& c, const std::string& path, ClipCurve& curve) {
    // An empty path is allowed here and means the same as none: the player's own object.
    const auto childPath = String(c, "path", path + ".path", false, true);
    if (childPath) curve.path = *childPath;
    const bool hasProperty = c.contains("property");
    // Either member alone counts as a field target; the missing partner is then reported by name
    // below.
    const bool hasField = c.contains("component") || c.contains("field");
    // Equal flags mean both kinds of target or neither, and exactly one is required.
    if (hasProperty == hasField) {
        Error(path, hasProperty ? "names both a property and a component field (expected one of them)"
                                : "names no target (expected \"property\", or \"component\" and \"field\")");
        return false;
    }
    if (hasField) {
        const auto component = String(c, "component", path + ".component", true, false);
        const auto field = String(c, "field", path + ".field", true, false);
        if (!component || !field) return false;
        curve.component = *component;
        curve.field = *field;
        return true;
    }
    const auto property = String(c, "property", path + ".property", true, false);
    if (!property) return false;
    for (size_t i = 0; i < kPropertyNames.size(); ++i) {
        if (*property != kPropertyNames[i]) continue;
        // The position in the name table is the enum value, so the table and TransformProperty
        // must keep the same order.
        curve.property = static_cast<TransformProperty>(i);
        return true;
    }
    Error(path + ".property", "unknown property \"" + *property +
                                  "\" (expected localPosition.x|y|z, localEulerAngles.x|y|z, "
                                  "localRotation.x|y|z|w or localScale.x|y|z)");
    return false;
}

std::optional<std::vector<Keyframe>> ClipReader::ReadKeys(const json& keys, const std::string& path,
                                                          float length) {
    if (!keys.is_array() || keys.empty()) {
        Error(path, "expected a non-empty array of [time, value] pairs, found " + Brief(keys));
        return std::nullopt;
    }
    std::vector<Keyframe> result;
    // The flag lets the loop visit all keys and report each bad one before the list is dropped.
    bool ok = true;
    for (size_t i = 0; i < keys.size(); ++i) {
        const json& k = keys[i];
        const std::string at = path + "[" + std::to_string(i) + "]";
        if (!k.is_array() || k.size() != 2 || !IsNumber(k[0]) || !IsNumber(k[1])) {
            Error(at, "expected a [time, value] pair of numbers, found " + Brief(k));
            ok = false;
            continue;
        }
        const Keyframe key{k[0].get<float>(), k[1].get<float>()};
        // Both ends are allowed, so a key may sit exactly at 0 or at the length.
        if (key.time < 0.0f || key.time > length) {
            Error(at,
                  "time " + Brief(k[0]) + " is outside the clip (expected 0 to " + Brief(json(length)) + ")");
            ok = false;
        } else if (!result.empty() && key.time <= result.back().time) {
            Error(at, "time " + Brief(k[0]) + " is not after the previous key's (expected increasing times)");
            ok = false;
        }
        // A key with a bad time is still added, so that the next one is compared with its
        // neighbour in the file. For times 0, 0.5, 0.3, 0.4 only 0.3 is reported.
        result.push_back(key);
    }
    if (!ok) return std::nullopt;
    return result;
}

void ClipReader::ReadEvents(const json& list, float length, AnimationClip& clip) {
    if (!list.is_array()) {
        Error("events", "expected an array of events, found " + Brief(list));
        return;
    }
    for (size_t i = 0; i < list.size(); ++i)
        if (auto event = ReadEvent(list[i], "events[" + std::to_string(i) + "]", length))
            clip.AddEvent(std::move(*event));
}

std::optional<ClipEvent> ClipReader::ReadEvent(const json& e, const std::string& path, float length) {
    if (!e.is_object()) {
        Error(path, "expected an event object, found " + Brief(e));
        return std::nullopt;
    }
    Known(e, path, {"time", "function", "float", "int", "string"});
    ClipEvent event;
    const auto t = e.find("time");
    bool ok = true;
    // The test for a missing member has to stand first, because the others dereference the
    // iterator.
    if (t == e.end() || !IsNumber(*t) || t->get<float>() < 0.0f || t->get<float>() > length) {
        Error(path + ".time", "expected a time from 0 to " + Brief(json(length)) + ", found " +
                                  (t == e.end() ? std::string("none") : Brief(*t)));
        ok = false;
    } else {
        event.time = t->get<float>();
    }
    // Function and argument are read even when the time was bad, so that one run reports all
    // three.
    const auto function = String(e, "function", path + ".function", true, false);
    if (!ReadArgument(e, path, event)) ok = false;
    if (!ok || !function) return std::nullopt;
    event.function = *function;
    return event;
}

// Stores the event's optional argument. With none of the three members present the event keeps its
// default argument and this still succeeds.
bool ClipReader::ReadArgument(const json& e, const std::string& path, ClipEvent& event) {
    const int given = static_cast<int>(e.contains("float")) + static_cast<int>(e.contains("int")) +
                      static_cast<int>(e.contains("string"));
    if (given > 1) {
        Error(path, "has more than one argument (expected at most one of float, int, string)");
        return false;
    }
    if (const auto f = e.find("float"); f != e.end()) {
        if (!IsNumber(*f)) return Error(path + ".float", "expected a number, found " + Brief(*f));
        // The member name decides the type: a whole number such as 3 under "float" is stored as
        // the float 3.0.
        event.argument = f->get<float>();
    } else if (const auto i = e.find("int"); i != e.end()) {
        // JSON numbers written with a decimal point are not integers to the parser, so 2.0 is
        // refused here.
        if (!i->is_number_integer())
            return Error(path + ".int", "expected a whole number, found " + Brief(*i));
        event.argument = i->get<int>();
    } else if (const auto s = e.find("string"); s != e.end()) {
        if (!s->is_string()) return Error(path + ".string", "expected a string, found " + Brief(*s));
        event.argument = s->get<std::string>();
    }
    return true;
}

// Returns nothing both for an absent member and for a wrong one. Callers need not tell them apart,
// since a wrong value, or a required one that is absent, has already been recorded as a problem.
std::optional<std::string> ClipReader::String(const json& object, const char* member, const std::string& path,
                                              bool required, bool allowEmpty) {
    const auto it = object.find(member);
    if (it == object.end()) {
        if (required) Error(path, "missing (expected a string)");
        return std::nullopt;
    }
    if (!it->is_string() || (!allowEmpty && it->get<std::string>().empty())) {
        Error(path,
              std::string("expected a ") + (allowEmpty ? "" : "non-empty ") + "string, found " + Brief(*it));
        return std::nullopt;
    }
    return it->get<std::string>();
}

// Logs the problem and adds it to the list, whose growth is what makes Read reject the clip. An
// empty path stands for the document itself.
bool ClipReader::Error(const std::string& path, const std::string& what) {
    std::string line = file + ": " + (path.empty() ? "" : path + ": ") + what;
    LogError(line);
    problems.push_back(std::move(line));
    return false;
}

// Clips by asset path, where a null entry records a failed load. The flag is separate from the map
// because it must survive ClearCache; otherwise the reset callback would be registered again after
// each clear.
struct ClipCache {
    std::map<std::string, std::shared_ptr<const AnimationClip>, std::less<>> clips;
    bool resetRegistered = false;
};

// A local static is built at first use, so the cache does not depend on the initialisation order
// of other globals.
ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}

}  // namespace

const char* WrapModeName(WrapMode mode) {
    for (const auto& [m, name] : kWrapNames)
        if (m == mode) return name;
    return "default";
}

// The comparison is exact, so "Loop" with a capital is not recognised.
std::optional<WrapMode> WrapModeFromName(std::string_view name) {
    for (const auto& [m, n] : kWrapNames)
        if (name == n) return m;
    return std::nullopt;
}

const char* TransformPropertyName(TransformProperty property) {
    const auto i = static_cast<size_t>(property);
    // The bounds test covers Count and other values outside the table.
    return i < kPropertyNames.size() ? kPropertyNames[i] : "none";
}

AnimationClip::AnimationClip(std::string name, float length, WrapMode wrapMode)
    : clipName(std::move(name)), clipLength(length), wrap(wrapMode) {
    // The player divides by the length when it wraps time, so 0, negative, NaN and infinite
    // lengths are replaced. Files are checked earlier; this serves clips made in code.
    if (std::isfinite(length) && length >= kMinClipLength) return;
    LogWarning("AnimationClip \"" + clipName + "\": length " + std::to_string(length) + " taken as 0.001");
    clipLength = kMinClipLength;
}

void AnimationClip::AddCurve(ClipCurve curve) { curveList.push_back(std::move(curve)); }

void AnimationClip::AddEvent(ClipEvent event) {
    // upper_bound finds the place after events of the same time, which keeps the list sorted and
    // leaves simultaneous events in the order they were added. With events at 0.2 and 0.5, another
    // at 0.5 goes last.
    const auto at = std::upper_bound(eventList.begin(), eventList.end(), event.time,
                                     [](float t, const ClipEvent& e) { return t < e.time; });
    eventList.insert(at, std::move(event));
}

std::shared_ptr<const AnimationClip> AnimationClip::Parse(std::string_view text, const std::string& fileName,
                                                          std::vector<std::string>* errors) {
    std::vector<std::string> local;
    // Lets the code below record problems without testing for null; without a caller's list they
    // go to the local one and remain in the log.
    std::vector<std::string>& problems = errors ? *errors : local;
    json doc;
    try {
        doc = json::parse(text.begin(), text.end());
    } catch (const json::parse_error& e) {
        // This type is caught ahead of json::exception, its base class, because it carries the
        // byte position.
        const auto [line, column] = LineColumn(text, e.byte);
        std::string what = e.what();
        // Drops the library's own prefix, which repeats the position already given in our message.
        if (const size_t at = what.find("syntax error"); at != std::string::npos) what = what.substr(at);
        std::string problem =
            fileName + ": line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + what;
        LogError(problem);
        problems.push_back(std::move(problem));
        return nullptr;
    } catch (const json::exception& e) {  // a number too large for any type, say
        std::string problem = fileName + ": cannot read the clip: " + e.what();
        LogError(problem);
        problems.push_back(std::move(problem));
        return nullptr;
    }
    try {
        // Conversions inside the reader may still throw; the handler turns that into a recorded
        // problem and null, like the other failures.
        return ClipReader(fileName, problems).Read(doc);
    } catch (const std::exception& e) {  // a value out of a type's range, say
        std::string problem = fileName + ": cannot read the clip: " + e.what();
        LogError(problem);
        problems.push_back(std::move(problem));
        return nullptr;
    }
}

std::shared_ptr<const AnimationClip> AnimationClip::Load(const std::string& assetPath) {
    ClipCache& cache = Cache();
    // Registers the callback once, on first use, so that an engine reset empties the cache.
    if (!cache.resetRegistered) {
        cache.resetRegistered = true;
        Engine::OnReset(ClearCache);
    }
    // A null entry is returned as well, so a file that failed is not parsed and logged again.
    if (const auto it = cache.clips.find(assetPath); it != cache.clips.end()) return it->second;
    std::shared_ptr<const AnimationClip> clip;
    // Missing text leaves the clip null, the same result as text that does not parse.
    if (const auto text = LoadTextResource(assetPath)) clip = Parse(*text, assetPath);
    cache.clips.emplace(assetPath, clip);
    return clip;
}

// Drops the cache's own references. Clips that a player still holds live on through their shared
// pointers, and the next Load of the path reads the file anew.
void AnimationClip::ClearCache() { Cache().clips.clear(); }

// Only euler angles count as angular. Quaternion components are blended as plain numbers and
// normalised when the player writes them.
bool IsAngular(TransformProperty p) {
    return p == TransformProperty::LocalEulerX || p == TransformProperty::LocalEulerY ||
           p == TransformProperty::LocalEulerZ;
}

float BlendDifference(float from, float to, bool angular) {
    if (!angular) return to - from;
    // fmod brings the difference within one turn but keeps its sign, so both directions need a
    // correction. From 350 to 10 the difference is -340, which becomes 20; from 10 to 350 it is
    // 340, which becomes -20.
    float d = std::fmod(to - from, 360.0f);
    if (d > 180.0f) d -= 360.0f;
    if (d < -180.0f) d += 360.0f;
    return d;
}

}  // namespace eng
