/*
 * Plays an animator controller on a game object: each late update moves the layers through their
 * states, blends clips into channels and writes the result to transforms and component fields.
 * StepLayer advances time, queues clip events and picks transitions; SampleLayer then evaluates
 * the curves and lays the layer over those below it; Apply writes the channels, and FireEvents
 * sends the queued calls last. Curves are bound to channels when their clip is first sampled, and
 * the indices stay good because channels and targets are only appended to. Parameter and layer
 * calls load the controller on demand, so they work before Awake.
 */
#include "engine/anim/Animator.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/anim/Animation.h"
#include "engine/log/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/ExecutionOrder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace eng {

ENG_DESCRIBE(Animator) {
    d.Field("controller", &Animator::controller);
    d.Field("speed", &Animator::speed);
    // Poses must be in place before the components that read them; an entry the game's own table
    // already holds wins.
    if (ExecutionOrder::Of("Animator") == 0) ExecutionOrder::Set("Animator", Animation::kExecutionOrder);
}

namespace {

constexpr int kPropertyCount = static_cast<int>(TransformProperty::Count);
// A tiny looping clip at a high speed could pass an event thousands of times in one frame.
constexpr long kMaxPassesPerFrame = 64;

/// Clip time, in seconds, of a state's normalised time.
float ClipTime(float normalized, float length, bool loop) {
    if (!loop) return std::clamp(normalized, 0.0f, 1.0f) * length;
    // Keeps the fraction of the cycle: 2.25 in a 0.8 second clip gives 0.25 * 0.8 = 0.2. A tiny
    // negative input can round up to exactly 1, which the next line turns into 0.
    const float f = normalized - std::floor(normalized);
    return (f >= 1.0f ? 0.0f : f) * length;
}

// The order must follow TransformProperty, because channel slots and the flags in Apply use its
// values as indices.
void TransformValues(const Transform& t, float out[kPropertyCount]) {
    const glm::vec3 euler = t.localEulerAngles();
    const float v[] = {t.localPosition.x, t.localPosition.y, t.localPosition.z, euler.x,
                       euler.y,           euler.z,           t.localRotation.x, t.localRotation.y,
                       t.localRotation.z, t.localRotation.w, t.localScale.x,    t.localScale.y,
                       t.localScale.z};
    std::copy(std::begin(v), std::end(v), out);
}

}  // namespace

bool AnimatorStateInfo::IsName(std::string_view fullName) const {
    return valid && fullPathHash == AnimatorStringToHash(fullName);
}

int Animator::StringToHash(std::string_view name) { return AnimatorStringToHash(name); }

// --- Controller and run state ------------------------------------------------------------------------

void Animator::EnsureLoaded() const {
    if (loaded) return;
    if (controller.empty()) return;  // a path set later, or SetController, still takes effect
    // Set before loading, so a controller that fails to load is not tried again on every call.
    loaded = true;
    active = AnimatorController::Load(controller.path);  // its problems are logged there
    if (!active)
        Report("Animator on \"" + gameObject()->name + "\": controller \"" + controller.path +
               "\" is missing or refused; it stands in no state");
    ResetRun();
}

// Rebuilds values and layers from the controller's defaults, index for index with its parameters
// and layers, so one index serves both. Without a controller both stay empty and layerCount is 0.
void Animator::ResetRun() const {
    values.clear();
    layers.clear();
    if (!active) return;
    // A trigger starts unset: defaultBool counts only for the Bool type.
    for (const AnimatorParameter& p : active->parameters)
        values.push_back(
            {p.defaultFloat, p.defaultInt, p.type == AnimatorParameterType::Bool && p.defaultBool});
    for (const AnimatorLayerDef& l : active->layers) {
        LayerRun run;
        run.weight = l.defaultWeight;
        run.current.state = l.defaultState;
        layers.push_back(run);
    }
}

void Animator::SetController(std::shared_ptr<const AnimatorController> replacement) {
    // Keeps EnsureLoaded from replacing this controller with the one at controller.path. Null is
    // accepted and leaves no layers.
    loaded = true;
    active = std::move(replacement);
    // The map is keyed by clip address, so an old entry could otherwise be found for a new clip at
    // the same address.
    bindings.clear();  // clips of the old controller may go with it
    ResetRun();
}

bool Animator::hasController() const {
    EnsureLoaded();
    return active != nullptr;
}

// The set remembers each text, so a problem met every frame is logged once, while the same problem
// with another parameter or layer gets its own line.
void Animator::Report(const std::string& problem) const {
    if (reported.insert(problem).second) LogError(problem);
}

// --- Parameters --------------------------------------------------------------------------------------

Animator::Value* Animator::Param(int id, AnimatorParameterType type, const char* call) const {
    EnsureLoaded();
    // Messages are built only when something is wrong: setters run every frame.
    auto owner = [this] { return "Animator on \"" + gameObject()->name + "\": "; };
    if (!active) {
        Report(owner() + "no controller; parameters are ignored");
        return nullptr;
    }
    const int index = active->FindParameter(id);
    if (index < 0) {
        Report(owner() + call + ": no parameter with id " + std::to_string(id) + " in " + active->file);
        return nullptr;
    }
    const AnimatorParameter& p = active->parameters[static_cast<size_t>(index)];
    // GetBool may also read a trigger, but SetBool on one is refused. The call is told apart by
    // its text, so the string GetBool passes must stay as it is.
    const bool fits =
        p.type == type || (type == AnimatorParameterType::Bool && p.type == AnimatorParameterType::Trigger &&
                           std::string_view(call) == "GetBool");
    if (!fits) {
        Report(owner() + call + ": parameter \"" + p.name + "\" is of type " +
               AnimatorParameterTypeName(p.type) + ", not " + AnimatorParameterTypeName(type));
        return nullptr;
    }
    // Points into values, so it holds only until the next ResetRun. The null results above make
    // setters do nothing and getters return 0 or false.
    return &values[static_cast<size_t>(index)];
}

void Animator::SetFloat(int id, float value) {
    // A NaN or infinite value is dropped and the old one stays, which keeps it out of the blend
    // arithmetic in MotionMix.
    if (Value* v = Param(id, AnimatorParameterType::Float, "SetFloat"))
        if (std::isfinite(value)) v->f = value;
}

void Animator::SetInteger(int id, int value) {
    if (Value* v = Param(id, AnimatorParameterType::Int, "SetInteger")) v->i = value;
}

void Animator::SetBool(int id, bool value) {
    if (Value* v = Param(id, AnimatorParameterType::Bool, "SetBool")) v->b = value;
}

// Stays set until Enter takes a transition that tests it, ResetTrigger clears it or the run is
// reset; setting it twice before that counts once.
void Animator::SetTrigger(int id) {
    if (Value* v = Param(id, AnimatorParameterType::Trigger, "SetTrigger")) v->b = true;
}

void Animator::ResetTrigger(int id) {
    if (Value* v = Param(id, AnimatorParameterType::Trigger, "ResetTrigger")) v->b = false;
}

float Animator::GetFloat(int id) const {
    const Value* v = Param(id, AnimatorParameterType::Float, "GetFloat");
    return v ? v->f : 0.0f;
}

int Animator::GetInteger(int id) const {
    const Value* v = Param(id, AnimatorParameterType::Int, "GetInteger");
    return v ? v->i : 0;
}

bool Animator::GetBool(int id) const {
    const Value* v = Param(id, AnimatorParameterType::Bool, "GetBool");
    return v && v->b;
}

// --- Layers and states -------------------------------------------------------------------------------

int Animator::layerCount() const {
    EnsureLoaded();
    return static_cast<int>(layers.size());
}

// Comes before the plain index into layers in the calls that take a layer from outside. With no
// controller every layer number fails.
bool Animator::CheckLayer(int layer, const char* call) const {
    EnsureLoaded();
    if (layer >= 0 && layer < static_cast<int>(layers.size())) return true;
    Report("Animator on \"" + gameObject()->name + "\": " + call + ": no layer " + std::to_string(layer) +
           " (it has " + std::to_string(layers.size()) + ")");
    return false;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (!CheckLayer(layer, "SetLayerWeight")) return;
    // std::clamp would let NaN through, so it is turned into 0 first.
    layers[static_cast<size_t>(layer)].weight = std::isnan(weight) ? 0.0f : std::clamp(weight, 0.0f, 1.0f);
}

float Animator::GetLayerWeight(int layer) const {
    return CheckLayer(layer, "GetLayerWeight") ? layers[static_cast<size_t>(layer)].weight : 0.0f;
}

// Null without a controller or for a negative state. The caller must pass a layer in range, and a
// state that is negative or in range.
const AnimatorStateDef* Animator::StateDef(int layer, int state) const {
    if (!active || state < 0) return nullptr;
    return &active->layers[static_cast<size_t>(layer)].states[static_cast<size_t>(state)];
}

AnimatorStateInfo Animator::Info(int layer, const Playing& p) const {
    AnimatorStateInfo info;
    const AnimatorStateDef* s = StateDef(layer, p.state);
    if (!s) return info;
    info.valid = true;
    info.fullPathHash = s->fullPathHash;
    info.shortNameHash = s->shortNameHash;
    // Not wrapped: 2.25 cycles into a looping state this is 2.25, and a state that does not loop
    // also counts on past 1.
    info.normalizedTime = p.time;
    // Follows the blend parameter's present value, so it can change while the state plays.
    info.length = StateLength(*s);
    info.speed = s->speed;
    info.loop = s->loop;
    return info;
}

AnimatorStateInfo Animator::GetCurrentAnimatorStateInfo(int layer) const {
    if (!CheckLayer(layer, "GetCurrentAnimatorStateInfo")) return {};
    return Info(layer, layers[static_cast<size_t>(layer)].current);
}

AnimatorStateInfo Animator::GetNextAnimatorStateInfo(int layer) const {
    if (!CheckLayer(layer, "GetNextAnimatorStateInfo")) return {};
    const LayerRun& run = layers[static_cast<size_t>(layer)];
    // run.next keeps its old contents after a fade ends, so inTransition decides whether it means
    // anything.
    return run.inTransition ? Info(layer, run.next) : AnimatorStateInfo{};
}

bool Animator::IsInTransition(int layer) const {
    return CheckLayer(layer, "IsInTransition") && layers[static_cast<size_t>(layer)].inTransition;
}

// --- Frame step --------------------------------------------------------------------------------------

void Animator::Awake() { EnsureLoaded(); }

void Animator::LateUpdate() {
    EnsureLoaded();
    if (!active) return;
    // A zero, negative or non-finite speed gives a step of 0: state time stands still, but
    // transitions are still tested and the pose is still written.
    const float dt = Time::deltaTime() * (speed > 0.0f && std::isfinite(speed) ? speed : 0.0f);
    // has marks the channels written this frame. Layers must run from 0 up, because each blends
    // over the values the earlier ones left.
    for (Channel& ch : channels) ch.has = false;
    for (int l = 0; l < static_cast<int>(layers.size()); ++l) {
        StepLayer(l, dt);
        SampleLayer(l);
    }
    // Written before the events fire, so their receivers see this frame's pose.
    Apply();
    FireEvents();
}

void Animator::StepLayer(int layer, float dt) {
    LayerRun& run = layers[static_cast<size_t>(layer)];
    // Both states advance during a fade and no transition is tested, so a fade always runs to its
    // end; testing resumes on the next frame.
    if (run.inTransition) {
        Advance(layer, run.current, dt);
        Advance(layer, run.next, dt);
        run.fade += dt;
        if (run.fade >= run.fadeDuration) {
            // Copies the time already reached along with the state, so it plays on without a jump.
            run.current = run.next;
            run.inTransition = false;
        }
        return;
    }
    const float before = run.current.time;
    Advance(layer, run.current, dt);
    TryTransitions(layer, before);
}

void Animator::Advance(int layer, Playing& p, float dt) {
    const AnimatorStateDef& s = *StateDef(layer, p.state);
    const float from = p.time;
    // The step is in cycles: dt 0.02 at state speed 1.5 and length 0.6 gives 0.02 * 1.5 / 0.6 =
    // 0.05. Both motions of a blend are sampled at this one normalised time, which keeps them in
    // step.
    const float step = dt * s.speed / StateLength(s);
    // Returning here leaves fresh set, so an event at the entry time waits for the first real
    // move.
    if (!(step > 0.0f) || !std::isfinite(step)) return;
    p.time = from + step;
    // The events of the strongest clip: a blend would otherwise fire one footstep per clip.
    const Mix mix = MotionMix(s);
    // At a share of exactly 0.5 the first motion counts. The span is scaled by the chosen clip's
    // own length: 0.5 to 0.6 of a 2 second clip covers 1.0 to 1.2 seconds.
    const AnimationClip& clip = *s.motions[mix.share > 0.5f ? mix.second : mix.first].clip;
    CollectEvents(clip, s.loop, static_cast<double>(from) * clip.length(),
                  static_cast<double>(p.time) * clip.length(), p.fresh);
    p.fresh = false;
}

void Animator::TryTransitions(int layer, float before) {
    LayerRun& run = layers[static_cast<size_t>(layer)];
    const AnimatorLayerDef& def = active->layers[static_cast<size_t>(layer)];
    const AnimatorStateDef& from = *StateDef(layer, run.current.state);
    // List order is priority: the first transition that holds is entered, and at most one per
    // step.
    for (const AnimatorTransition& t : def.transitions) {
        if (t.from >= 0 && t.from != run.current.state) continue;
        // A negative from matches any state, so without this test a condition that stays true
        // would restart the target state over and over.
        if (t.from < 0 && t.to == run.current.state && !t.canTransitionToSelf) continue;
        if (!Holds(t, from, before, run.current.time)) continue;
        Enter(layer, t);
        return;
    }
}

bool Animator::Holds(const AnimatorTransition& t, const AnimatorStateDef& from, float before,
                     float now) const {
    if (t.hasExitTime) {
        // A looping state reaches an exit time below 1 once per cycle: for 0.75, a step from 1.7
        // to 1.8 takes floor(0.95) = 0 to floor(1.05) = 1 and counts, while 1.8 to 1.9 does not.
        // In the other case the exit stays open once passed, so conditions may come true later.
        const bool reached = from.loop && t.exitTime < 1.0f
                                 ? std::floor(now - t.exitTime) > std::floor(before - t.exitTime)
                                 : now >= t.exitTime;
        if (!reached) return false;
    }
    // Every condition must hold. With an empty list the exit time alone decides, or the transition
    // holds at once if it has none.
    for (const AnimatorCondition& c : t.conditions) {
        const Value& v = values[static_cast<size_t>(c.parameter)];
        const bool isInt =
            active->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Int;
        bool ok = false;
        switch (c.mode) {
            case ConditionMode::Equals:
                ok = v.i == c.intThreshold;
                break;
            case ConditionMode::NotEquals:
                ok = v.i != c.intThreshold;
                break;
            // Greater and Less serve both number types, each with its own threshold; Equals and
            // NotEquals compare the int only.
            case ConditionMode::Greater:
                ok = isInt ? v.i > c.intThreshold : v.f > c.threshold;
                break;
            case ConditionMode::Less:
                ok = isInt ? v.i < c.intThreshold : v.f < c.threshold;
                break;
            case ConditionMode::If:
                ok = v.b;
                break;
            case ConditionMode::IfNot:
                ok = !v.b;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

void Animator::Enter(int layer, const AnimatorTransition& t) {
    // Triggers are used up here and not in Holds, where a later condition may still fail. Triggers
    // that this transition does not test stay set.
    for (const AnimatorCondition& c : t.conditions)
        if (active->parameters[static_cast<size_t>(c.parameter)].type == AnimatorParameterType::Trigger)
            values[static_cast<size_t>(c.parameter)].b = false;
    LayerRun& run = layers[static_cast<size_t>(layer)];
    const Playing entered{t.to, 0.0f, true};
    // A zero duration must not start a fade, because SampleLayer divides by fadeDuration.
    if (t.duration <= 0.0f) {
        run.current = entered;
        return;
    }
    run.next = entered;
    run.inTransition = true;
    run.fade = 0.0f;
    run.fadeDuration = t.duration;
}

/// The two motions a state mixes and the share of the second: a blend mixes the motions on either
/// side of its parameter and holds the end motion beyond the ends.
Animator::Mix Animator::MotionMix(const AnimatorStateDef& s) const {
    if (s.blendParameter < 0 || s.motions.size() == 1) return {0, 0, 0.0f};
    const float x = values[static_cast<size_t>(s.blendParameter)].f;
    if (x <= s.motions.front().threshold) return {0, 0, 0.0f};
    for (size_t i = 1; i < s.motions.size(); ++i) {
        if (x > s.motions[i].threshold) continue;
        const float a = s.motions[i - 1].threshold;
        // Thresholds 0, 2, 6 with x = 3 give motions 1 and 2 and a share of (3 - 2) / (6 - 2) =
        // 0.25. x is above a and not above the next threshold, so the divisor is above 0.
        return {i - 1, i, (x - a) / (s.motions[i].threshold - a)};
    }
    return {s.motions.size() - 1, s.motions.size() - 1, 0.0f};
}

// Lengths of 1.0 and 0.6 seconds at a share of 0.25 give 0.9. The lower bound keeps the division
// in Advance away from 0.
float Animator::StateLength(const AnimatorStateDef& s) const {
    const Mix m = MotionMix(s);
    const float length =
        (1.0f - m.share) * s.motions[m.first].clip->length() + m.share * s.motions[m.second].clip->length();
    return std::max(length, 0.001f);
}

/// Queues the events a clip passes from `from` to `to` seconds (not yet wrapped); an event at the
/// entry time fires when the state first moves.
void Animator::CollectEvents(const AnimationClip& clip, bool loop, double from, double to,
                             bool includeStart) {
    const auto& events = clip.events();
    if (events.empty()) return;
    const double length = clip.length();
    // from is left out and to is counted, so an event exactly on the border between two steps does
    // not fire in both.
    auto passes = [&](double x) { return (x > from || (includeStart && x == from)) && x <= to; };
    if (!loop) {
        for (const ClipEvent& e : events)
            if (passes(e.time)) pending.push_back({e.function, e.argument});
        return;
    }
    struct Pass {
        double at;
        const ClipEvent* event;
    };
    std::vector<Pass> found;
    for (const ClipEvent& e : events) {
        // k is the cycle number: for an event at 0.2 in a 1 second clip, a step from 0.9 to 1.3
        // gives first = ceil(0.7) = 1 and last = floor(1.1) = 1, one pass at 1.2.
        const long first = static_cast<long>(std::ceil((from - e.time) / length));
        const long last = static_cast<long>(std::floor((to - e.time) / length));
        // When the limit cuts in, the latest passes are kept. passes is still needed, because ceil
        // also lets in an event exactly at from.
        for (long k = std::max(first, last - kMaxPassesPerFrame); k <= last; ++k)
            if (const double x = e.time + static_cast<double>(k) * length; passes(x))
                found.push_back({x, &e});
    }
    // Passes were gathered event by event, so they are sorted into the order the playhead meets
    // them; the stable sort keeps clip order at equal times.
    std::stable_sort(found.begin(), found.end(), [](const Pass& a, const Pass& b) { return a.at < b.at; });
    for (const Pass& p : found) pending.push_back({p.event->function, p.event->argument});
}

// --- Sampling ----------------------------------------------------------------------------------------

void Animator::SampleLayer(int layer) {
    // layerWeight and layerValue are scratch for one layer, while value and has carry the result
    // of the layers below.
    for (Channel& ch : channels) ch.layerWeight = 0.0f;
    const LayerRun& run = layers[static_cast<size_t>(layer)];
    const float progress = run.inTransition ? std::clamp(run.fade / run.fadeDuration, 0.0f, 1.0f) : 0.0f;
    Sample(layer, run.current, 1.0f - progress);
    if (run.inTransition) Sample(layer, run.next, progress);
    // Layer 0 counts in full, whatever weight is stored for it.
    MergeLayer(layer == 0 ? 1.0f : run.weight);
}

void Animator::Sample(int layer, const Playing& p, float weight) {
    if (!(weight > 0.0f)) return;
    const AnimatorStateDef& s = *StateDef(layer, p.state);
    const Mix mix = MotionMix(s);
    // A lone motion comes as the same index twice with share 0, so its second part is skipped
    // below.
    const std::pair<size_t, float> parts[] = {{mix.first, 1.0f - mix.share}, {mix.second, mix.share}};
    for (const auto& [m, share] : parts) {
        const float w = weight * share;
        if (!(w > 0.0f)) continue;
        const AnimationClip& clip = *s.motions[m].clip;
        const float t = ClipTime(p.time, clip.length(), s.loop);
        const std::vector<int>& bound = Bindings(clip);
        const auto& curves = clip.curves();
        for (size_t i = 0; i < curves.size(); ++i) {
            if (bound[i] < 0) continue;
            Channel& ch = channels[static_cast<size_t>(bound[i])];
            const float v = curves[i].curve.Evaluate(t);
            if (ch.layerWeight <= 0.0f) {
                ch.layerWeight = w;
                ch.layerValue = v;
                continue;
            }
            ch.layerWeight += w;
            // A running weighted mean: 10 at weight 0.75, then 20 at 0.25, gives 10 + 10 * (0.25 /
            // 1.0) = 12.5. Working with differences lets angles turn the short way: 350 and 10 at
            // equal weights give 350 + 20 * 0.5 = 360.
            ch.layerValue += BlendDifference(ch.layerValue, v, ch.angular) * (w / ch.layerWeight);
        }
    }
}

void Animator::MergeLayer(float weight) {
    for (Channel& ch : channels) {
        if (ch.layerWeight <= 0.0f) continue;
        // A channel driven by only some of the mixed clips gathers less than 1: at 0.3 it moves
        // just 30% of the way from the base. min takes off any rounding above 1.
        const float w = weight * std::min(1.0f, ch.layerWeight);
        if (!(w > 0.0f)) continue;
        if (w >= 1.0f) {
            ch.value = ch.layerValue;
        } else {
            // The first layer to touch a channel this frame blends over what the object holds now,
            // later ones over the result so far.
            const float base = ch.has ? ch.value : CurrentValue(ch);
            ch.value = base + BlendDifference(base, ch.layerValue, ch.angular) * w;
        }
        ch.has = true;
    }
}

float Animator::CurrentValue(const Channel& ch) const {
    const Target& t = targets[static_cast<size_t>(ch.target)];
    if (t.field) {
        const Component* c = t.component.Get();
        if (!c) return 0.0f;
        const FieldValue current = t.field->get(*c);
        const float* v = std::get_if<float>(&current.value);
        return v ? *v : 0.0f;
    }
    const GameObject* object = t.object.Get();
    if (!object) return 0.0f;
    float v[kPropertyCount];
    TransformValues(*object->transform(), v);
    return v[ch.slot];
}

// --- Binding curves to what they animate -------------------------------------------------------------

const std::vector<int>& Animator::Bindings(const AnimationClip& clip) {
    // Misses are kept as -1 too, so a child or component added later is not picked up until the
    // bindings are cleared.
    if (const auto it = bindings.find(&clip); it != bindings.end()) return it->second;
    std::vector<int> bound(clip.curves().size(), -1);
    for (size_t i = 0; i < bound.size(); ++i) bound[i] = BindCurve(clip, i);
    return bindings.emplace(&clip, std::move(bound)).first->second;
}

int Animator::BindCurve(const AnimationClip& clip, size_t index) {
    const ClipCurve& c = clip.curves()[index];
    const std::string where = "Animator on \"" + gameObject()->name +
                              "\": " + (clip.file().empty() ? "clip \"" + clip.name() + "\"" : clip.file()) +
                              ": curves[" + std::to_string(index) + "]: ";
    GameObject* target = gameObject();
    if (!c.path.empty()) {
        Transform* child = transform()->Find(c.path);
        if (!child) {
            Report(where + "no child \"" + c.path + "\"; the curve is skipped");
            return -1;
        }
        target = child->gameObject();
    }
    // The property's enum value becomes the slot, the same index TransformValues and Apply use.
    if (c.component.empty()) return ChannelFor(target, nullptr, nullptr, static_cast<int>(c.property));
    Component* component = target->GetComponent(c.component);
    const FieldInfo* field = component ? component->type().FindField(c.field) : nullptr;
    if (!field || field->kind != FieldKind::Float || field->isArray) {
        Report(where +
               (!component ? "no component \"" + c.component + "\" on \"" + target->name + "\""
                : !field   ? c.component + " has no field \"" + c.field + "\""
                           : c.component + "." + c.field + " is not a float field") +
               "; the curve is skipped");
        return -1;
    }
    return ChannelFor(target, component, field, 0);
}

int Animator::ChannelFor(const Ref<GameObject>& object, Component* component, const FieldInfo* field,
                         int property) {
    // Curves of different clips that drive one value must share a channel, or they could not be
    // blended. A field has a target of its own, while an object's transform properties share one.
    auto same = [&](const Target& t) {
        return field ? t.field == field && t.component == Ref<Component>(component)
                     : !t.field && t.object == object;
    };
    auto it = std::find_if(targets.begin(), targets.end(), same);
    if (it == targets.end()) {
        Target t;
        t.object = object;
        t.component = component;
        t.field = field;
        t.slots.assign(field ? 1 : kPropertyCount, -1);
        targets.push_back(std::move(t));
        // push_back may have moved the vector's storage, so the iterator is taken anew.
        it = targets.end() - 1;
    }
    int& slot = it->slots[static_cast<size_t>(field ? 0 : property)];
    if (slot < 0) {
        Channel ch;
        ch.target = static_cast<int>(it - targets.begin());
        ch.slot = field ? 0 : property;
        ch.angular = !field && IsAngular(static_cast<TransformProperty>(property));
        channels.push_back(ch);
        slot = static_cast<int>(channels.size() - 1);
    }
    return slot;
}

// --- Writing the values ------------------------------------------------------------------------------

void Animator::Apply() {
    for (const Target& t : targets) {
        if (t.field) {
            const Channel& ch = channels[static_cast<size_t>(t.slots[0])];
            Component* c = t.component.Get();
            // A field that no layer drove this frame, or whose component is gone, is left alone.
            if (ch.has && c) t.field->set(*c, FieldValue{ch.value});
            continue;
        }
        GameObject* object = t.object.Get();
        if (!object) continue;
        bool animated[kPropertyCount] = {};
        bool any = false;
        for (int p = 0; p < kPropertyCount; ++p) {
            const int slot = t.slots[static_cast<size_t>(p)];
            animated[p] = slot >= 0 && channels[static_cast<size_t>(slot)].has;
            any = any || animated[p];
        }
        if (!any) continue;
        Transform& tr = *object->transform();
        float v[kPropertyCount];
        // Euler angles are decomposed from the rotation only when some of them are kept.
        const bool allEuler = animated[3] && animated[4] && animated[5];
        // The zeros in places 3 to 5 never reach the transform, since all three are overwritten
        // from their channels below.
        if (allEuler) {
            const glm::vec3 position = tr.localPosition;
            const glm::quat rotation = tr.localRotation;
            const glm::vec3 scale = tr.localScale;
            const float kept[] = {position.x, position.y, position.z, 0,       0,       0,      rotation.x,
                                  rotation.y, rotation.z, rotation.w, scale.x, scale.y, scale.z};
            std::copy(std::begin(kept), std::end(kept), v);
        } else {
            TransformValues(tr, v);
        }
        // v already holds the current values, so a curve on localPosition.y alone leaves x and z
        // as they were.
        for (int p = 0; p < kPropertyCount; ++p)
            if (animated[p]) v[p] = channels[static_cast<size_t>(t.slots[static_cast<size_t>(p)])].value;
        auto group = [&](int first, int count) {
            return std::any_of(animated + first, animated + first + count, [](bool a) { return a; });
        };
        if (group(0, 3)) tr.localPosition = {v[0], v[1], v[2]};
        if (group(3, 3)) tr.SetLocalEulerAngles({v[3], v[4], v[5]});
        if (group(6, 4)) {
            const glm::quat q(v[9], v[6], v[7], v[8]);  // glm takes w first
            // Components blended one by one lose unit length, so the result is normalised; one of
            // almost no length gives no rotation and is skipped.
            const float len = glm::length(q);
            if (len > 1e-6f) tr.localRotation = q / len;
        }
        if (group(10, 3)) tr.localScale = {v[10], v[11], v[12]};
    }
}

void Animator::FireEvents() {
    if (pending.empty()) return;
    std::vector<PendingEvent> events;
    // Empties the queue before a receiver runs, so events queued meanwhile wait for the next call
    // and cannot disturb this loop.
    events.swap(pending);
    for (const PendingEvent& e : events)
        gameObject()->SendMessage(e.function, e.argument, SendMessageOptions::RequireReceiver);
}

}  // namespace eng
