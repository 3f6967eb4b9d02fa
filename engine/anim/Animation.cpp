/*
 * Plays named clips on an object by turning per-state playback data into written values and sent
 * messages. LateUpdate clears the channel weights, steps the enabled states, writes the channels,
 * stops the states that ended and then sends the queued events, in that order. Channels are shared
 * by all states, so clips that animate the same target mix in one slot before anything is written.
 * Play, CrossFade and Stop change state data alone; the object itself changes at the next
 * LateUpdate.
 */
#include "engine/anim/Animation.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "engine/log/Log.h"
#include "engine/scene/ComponentType.h"
#include "engine/scene/ExecutionOrder.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

namespace eng {

ENG_DESCRIBE(Animation) {
    d.Field("clips", &Animation::clips);
    d.Field("clip", &Animation::clip);
    d.Field("playAutomatically", &Animation::playAutomatically);
    // The player must sample before the components that read what it writes; an entry the game's
    // own table already holds wins.
    if (ExecutionOrder::Of("Animation") == 0) ExecutionOrder::Set("Animation", Animation::kExecutionOrder);
}

namespace {

// Loops of a tiny clip at a high speed could pass an event thousands of times in one frame; a frame
// fires each event at most this many times.
constexpr long kMaxPassesPerFrame = 64;
// Past this clip time (about 30 000 years) pass counting would overflow; no events fire there.
constexpr double kMaxEventTime = 1e12;

/// `t` folded into [0, period).
float Wrap(float t, float period) {
    // floor rounds towards minus infinity, so negative times fold forwards: t = -0.25 with period
    // 1 gives 0.75.
    const float w = t - std::floor(t / period) * period;
    // A tiny negative t can round to exactly period, which the half-open range excludes.
    return w >= period ? 0.0f : w;
}

double WrapTime(double t, double period) {
    const double w = t - std::floor(t / period) * period;
    return w >= period ? 0.0 : w;
}

// One shared clip without curves or events backs the scratch states that State hands out for
// unknown names.
std::shared_ptr<const AnimationClip> EmptyClip() {
    static const auto empty = std::make_shared<const AnimationClip>("(none)", 1.0f, WrapMode::Once);
    return empty;
}

// Names the curve in error messages by its file, or by clip name when the clip was made in code
// and has no file, as in: clip "Run": curves[2].
std::string CurveWhere(const AnimationState& s, size_t index) {
    const std::string& file = s.clip().file();
    return (file.empty() ? "clip \"" + s.name() + "\"" : file) + ": curves[" + std::to_string(index) + "]";
}

}  // namespace

// --- Clips and states --------------------------------------------------------------------------------

void Animation::EnsureLoaded() const {
    // Loading happens once. Later changes to the clips field are not picked up, and paths that
    // failed are not tried again.
    if (loaded) return;
    loaded = true;
    for (size_t i = 0; i < clips.size(); ++i) {
        const std::string& path = clips[i].path;
        auto loadedClip = path.empty() ? nullptr : AnimationClip::Load(path);
        if (!loadedClip) {
            LogError("Animation on \"" + gameObject()->name + "\": clips[" + std::to_string(i) + "] \"" +
                     path + "\" is not a loadable clip; skipped");
            continue;
        }
        // Assigning through the pointer keeps the state's address and its place in clip order,
        // while its clip and playback data are replaced.
        if (AnimationState* same = Find(loadedClip->name())) {
            LogWarning("Animation on \"" + gameObject()->name + "\": two clips named \"" +
                       loadedClip->name() + "\"; the later one (" + path + ") is used");
            *same = AnimationState(loadedClip);
            continue;
        }
        // States are held by pointer so that those returned by GetState stay valid when the vector
        // grows.
        stateList.push_back(std::make_unique<AnimationState>(std::move(loadedClip)));
    }
}

void Animation::AddClip(std::shared_ptr<const AnimationClip> added) {
    if (!added) return;
    // The clips of the field come first, so that an added clip replaces a loaded one of the same
    // name and not the other way round.
    EnsureLoaded();
    if (AnimationState* same = Find(added->name())) {
        LogWarning("Animation on \"" + gameObject()->name + "\": clip \"" + added->name() + "\" replaced");
        *same = AnimationState(std::move(added));
        return;
    }
    stateList.push_back(std::make_unique<AnimationState>(std::move(added)));
}

// Searches what is already listed and does not load. Public lookups go through GetState, which
// loads first; EnsureLoaded uses this to spot duplicates while it fills the list.
AnimationState* Animation::Find(std::string_view name) const {
    for (const auto& s : stateList)
        if (s->name() == name) return s.get();
    return nullptr;
}

void Animation::ReportUnknown(std::string_view name) const {
    // emplace reports false for a name that is already in the set, which limits the error to one
    // per name even when a caller asks every frame.
    if (!reported.emplace(name).second) return;
    LogError("Animation on \"" + gameObject()->name + "\": no clip named \"" + std::string(name) + "\"");
}

AnimationState* Animation::GetState(std::string_view name) {
    EnsureLoaded();
    return Find(name);
}

const AnimationState* Animation::GetState(std::string_view name) const {
    EnsureLoaded();
    return Find(name);
}

AnimationState& Animation::State(std::string_view name) {
    if (AnimationState* s = GetState(name)) return *s;
    ReportUnknown(name);
    // The scratch state is not in stateList, so no frame step sees it. Each failed lookup destroys
    // the previous one, so a reference from an earlier failed lookup must not be kept.
    scratch = std::make_unique<AnimationState>(EmptyClip());
    return *scratch;
}

const AnimationClip* Animation::GetClip(std::string_view name) const {
    const AnimationState* s = GetState(name);
    return s ? &s->clip() : nullptr;
}

const std::vector<std::unique_ptr<AnimationState>>& Animation::states() const {
    EnsureLoaded();
    return stateList;
}

// --- Playing -----------------------------------------------------------------------------------------

bool Animation::Play() {
    EnsureLoaded();
    // Without a default name the first state in clip order is the default.
    if (clip.empty() && !stateList.empty()) return Play(stateList.front()->name());
    if (clip.empty()) {
        LogError("Animation on \"" + gameObject()->name + "\": Play() with no clips");
        return false;
    }
    return Play(clip);
}

bool Animation::Play(std::string_view name) {
    AnimationState* target = GetState(name);
    if (!target) {
        ReportUnknown(name);
        return false;
    }
    // The target is left out because StopState would reset its time, and Play continues from the
    // current time.
    for (const auto& s : stateList)
        if (s.get() != target && s->enabled) StopState(*s);
    target->enabled = true;
    target->weight = 1.0f;
    // A fade still in progress would go on moving the weight, and a fade-out would stop the state
    // when it reached 0.
    target->fading = false;
    return true;
}

void Animation::CrossFade(std::string_view name, float fadeLength) {
    // Written as a negated comparison so that NaN also takes this branch; a length of 0 would make
    // the rate below infinite.
    if (!(fadeLength > 0.0f)) {
        Play(name);
        return;
    }
    AnimationState* target = GetState(name);
    if (!target) {
        ReportUnknown(name);
        return;
    }
    // Weight change per second: a fade of 0.25 s gives 4. A state that is only at weight 0.5 when
    // it starts to fade out therefore reaches 0 after 0.125 s, half the fade length.
    const float rate = 1.0f / fadeLength;
    for (const auto& s : stateList) {
        if (s.get() == target || !s->enabled) continue;
        s->fading = true;
        s->fadeTarget = 0.0f;
        s->fadeRate = rate;
    }
    // A target that already plays, perhaps while fading out, keeps its weight and rises from
    // there, which avoids a jump.
    if (!target->enabled) {
        target->enabled = true;
        target->weight = 0.0f;
    }
    target->fading = true;
    target->fadeTarget = 1.0f;
    target->fadeRate = rate;
}

void Animation::Stop() {
    EnsureLoaded();
    for (const auto& s : stateList) StopState(*s);
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* s = GetState(name))
        StopState(*s);
    else
        ReportUnknown(name);
}

void Animation::Rewind() {
    EnsureLoaded();
    for (const auto& s : stateList) s->SetTime(0.0f);
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* s = GetState(name))
        s->SetTime(0.0f);
    else
        ReportUnknown(name);
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* s = GetState(name);
    return s && s->enabled;
}

bool Animation::isPlaying() const {
    EnsureLoaded();
    return std::any_of(stateList.begin(), stateList.end(), [](const auto& s) { return s->enabled; });
}

// The one way a state ends, whether by call, by a finished fade or by reaching the end of a Once
// clip. It writes nothing to the object, which keeps its last pose.
void Animation::StopState(AnimationState& s) {
    s.enabled = false;
    s.weight = 0.0f;
    s.fading = false;
    s.SetTime(0.0f);
}

// The state's own mode comes first, then the component's, then Once, so the result is never
// Default and the switch in Advance needs no case for it.
WrapMode Animation::EffectiveWrap(const AnimationState& s) const {
    if (s.wrapMode != WrapMode::Default) return s.wrapMode;
    return wrapMode == WrapMode::Default ? WrapMode::Once : wrapMode;
}

// --- Lifecycle ---------------------------------------------------------------------------------------

void Animation::Awake() { EnsureLoaded(); }

void Animation::OnEnable() {
    if (!playAutomatically) return;
    EnsureLoaded();
    // A component with neither clips nor a default name is left quiet here; Play would log an
    // error for it on every enable.
    if (!stateList.empty() || !clip.empty()) Play();
}

void Animation::LateUpdate() {
    EnsureLoaded();
    const float dt = Time::deltaTime();
    // Weight 0 marks a channel that nobody has written this frame. Accumulate then overwrites the
    // old value, and ApplyChannels passes over channels still at 0.
    for (Channel& ch : channels) ch.weight = 0.0f;
    std::vector<AnimationState*> finished;
    for (const auto& s : stateList)
        if (s->enabled) Step(*s, dt, finished);
    ApplyChannels();
    for (AnimationState* s : finished) StopState(*s);
    // Messages go out after the finished states are stopped. If a receiver called Play on a state
    // that had just ended, a later StopState would cancel it at once.
    FireEvents();
}

// --- Frame step --------------------------------------------------------------------------------------

void Animation::Step(AnimationState& s, float dt, std::vector<AnimationState*>& finished) {
    // Targets are looked up at a state's first step, not at loading, so children and components
    // need to exist only once the clip plays.
    if (!s.bound) Bind(s);
    bool done = false;
    if (s.fading) {
        const float move = s.fadeRate * dt;
        // min and max stop the weight exactly on the target, which is what makes the equality test
        // below reliable. With rate 4 and dt 0.1 the move is 0.4, so 0.8 goes to 1.0 and not to
        // 1.2.
        s.weight = s.weight < s.fadeTarget ? std::min(s.fadeTarget, s.weight + move)
                                           : std::max(s.fadeTarget, s.weight - move);
        if (s.weight == s.fadeTarget) {
            s.fading = false;
            // Arriving at 0 ends the state; arriving at 1 ends only the fade.
            done = s.fadeTarget <= 0.0f;
        }
    }
    // Runs whatever the weight is, so events passed on the last frame of a fade-out still fire.
    const float clipTime = Advance(s, dt, done);
    Accumulate(s, clipTime);
    if (done) finished.push_back(&s);
}

/// Moves the playhead and returns the clip time to sample; sets `finished` when a Once state ends.
float Animation::Advance(AnimationState& s, float dt, bool& finished) {
    const float length = s.length();
    const float from = s.playhead;
    float to = from + dt * s.speed;
    if (!std::isfinite(to)) to = from;  // a NaN or infinite speed holds the clip
    // With no movement, as when the time scale is 0, includeStart stays set and the event at the
    // starting time waits for the first real move.
    if (to != from) {
        CollectEvents(s, from, to);
        s.includeStart = false;
    }
    // The playhead is stored unwrapped, so a looping state's time keeps growing. CollectEvents
    // relies on this to see how many wraps lie between two frames.
    s.playhead = to;
    switch (EffectiveWrap(s)) {
        case WrapMode::Loop:
            return Wrap(to, length);
        case WrapMode::PingPong: {
            // One period is the way out plus the way back. For length 2, time 3 lies on the way
            // back and samples the clip at 4 - 3 = 1.
            const float p = Wrap(to, 2.0f * length);
            return p <= length ? p : 2.0f * length - p;
        }
        case WrapMode::Once:
            // The direction is part of the test because a state may rest on a boundary: one that
            // sits at time 0 with no time passing must not count as having ended backwards.
            if (to > from && to >= length) {
                finished = true;
                return length;
            }
            if (to < from && to <= 0.0f) {
                finished = true;
                return 0.0f;
            }
            return std::clamp(to, 0.0f, length);
        default:
            // The sample is clamped but the playhead is not, so a ClampForever state played
            // backwards later has to run back past the end before its pose changes.
            return std::clamp(to, 0.0f, length);
    }
}

/// Queues the events the playhead passes going from `from` to `to` (state time, not yet wrapped).
/// A looping clip's start and end are one instant, so the events there fire once per wrap; at the
/// time a state starts from, only the events of the side it moves into fire: forwards from a loop's
/// boundary that is its start, backwards its end.
void Animation::CollectEvents(const AnimationState& s, float from, float to) {
    const auto& events = s.clip().events();
    // Both ends are checked before the casts to long below, which cannot hold arbitrarily large
    // pass numbers.
    if (events.empty() || std::fabs(from) > kMaxEventTime || std::fabs(to) > kMaxEventTime) return;
    const WrapMode mode = EffectiveWrap(s);
    const bool forward = to > from;
    const double lo = std::min(from, to);
    const double hi = std::max(from, to);
    const double length = s.length();
    // A period of 0 means that event times do not repeat, as with Once and ClampForever.
    const double period = mode == WrapMode::Loop ? length : mode == WrapMode::PingPong ? 2 * length : 0;
    // The starting point seen from the side being entered. In a loop of length 1, from = 2 gives 0
    // going forwards, which matches events at the start, and 1 - 0 = 1 going backwards, which
    // matches events at the end.
    const double startLocal = period <= 0 ? from
                              : forward   ? WrapTime(from, period)
                                          : period - WrapTime(-static_cast<double>(from), period);
    struct Pass {
        double at;
        const ClipEvent* event;
    };
    std::vector<Pass> passes;
    // `local` is the time of this pass within the clip's period (the event's time on the way out).
    auto test = [&](double x, double local, const ClipEvent& e) {
        // The starting time is excluded and the arrival time included, so adjoining frames do not
        // both fire an event: one at 0.5 fires in the step 0.4 to 0.5 and not again in 0.5 to 0.6.
        const bool leaves = forward ? x > from : x < from;
        const bool reaches = forward ? x <= to : x >= to;
        const bool atStart = s.includeStart && x == from && local == startLocal;
        if ((leaves || atStart) && reaches) passes.push_back({x, &e});
    };
    // Times local + k * period for every whole k within lo..hi.
    auto every = [&](double local, const ClipEvent& e) {
        // For a loop of length 1 and an event at 0.25, moving from 0.9 to 2.3 gives first =
        // ceil(0.65) = 1 and last = floor(2.05) = 2, so the passes are at 1.25 and 2.25.
        const long first = static_cast<long>(std::ceil((lo - local) / period));
        const long last = static_cast<long>(std::floor((hi - local) / period));
        for (long k = std::max(first, last - kMaxPassesPerFrame); k <= last; ++k)
            test(local + k * period, local, e);
    };
    for (const ClipEvent& e : events) {
        if (period <= 0) {
            test(e.time, e.time, e);
            continue;
        }
        every(e.time, e);
        // An event at 0.5 in a clip of length 2 is met again at 3.5. Events at 0 or at the full
        // length sit on a turning point, met once per period, and would be queued twice without
        // this test.
        if (mode == WrapMode::PingPong && e.time > 0.0f && e.time < length)
            every(period - e.time, e);  // on the way back
    }
    // Passes were gathered event by event and must fire in the order the playhead met them. The
    // stable sort keeps events of the same instant in clip order.
    std::stable_sort(passes.begin(), passes.end(),
                     [forward](const Pass& a, const Pass& b) { return forward ? a.at < b.at : a.at > b.at; });
    // Name and argument are copied, so the queue does not depend on the clip still existing when
    // the messages go out.
    for (const Pass& p : passes) pending.push_back({p.event->function, p.event->argument});
}

void Animation::Accumulate(const AnimationState& s, float clipTime) {
    if (!(s.weight > 0.0f)) return;
    const auto& curves = s.clip().curves();
    for (size_t i = 0; i < curves.size() && i < s.channels.size(); ++i) {
        // A negative index marks a curve whose target was not found.
        if (s.channels[i] < 0) continue;
        Channel& ch = channels[static_cast<size_t>(s.channels[i])];
        const float v = curves[i].curve.Evaluate(clipTime);
        if (ch.weight <= 0.0f) {
            ch.weight = s.weight;
            ch.value = v;
            continue;
        }
        ch.weight += s.weight;
        // Keeps a running weighted mean without a second pass: value 10 at weight 0.25, then 20 at
        // 0.75, gives 10 + 10 * 0.75 / 1.0 = 17.5. For angles the difference takes the short way,
        // so 350 and 10 at equal weight give 360, not 180.
        ch.value += BlendDifference(ch.value, v, ch.angular) * (s.weight / ch.weight);
    }
}

// --- Binding curves to what they animate -------------------------------------------------------------

void Animation::Bind(AnimationState& s) {
    const size_t count = s.clip().curves().size();
    s.channels.assign(count, -1);
    for (size_t i = 0; i < count; ++i) s.channels[i] = BindCurve(s, i);
    s.bound = true;
}

int Animation::BindCurve(const AnimationState& s, size_t index) {
    const ClipCurve& c = s.clip().curves()[index];
    const std::string owner = "Animation on \"" + gameObject()->name + "\": ";
    GameObject* target = gameObject();
    // An empty path means the player's own object.
    if (!c.path.empty()) {
        Transform* child = transform()->Find(c.path);
        if (!child) {
            LogError(owner + CurveWhere(s, index) + ": no child \"" + c.path + "\"; the curve is skipped");
            return -1;
        }
        target = child->gameObject();
    }
    Channel wanted;
    if (c.component.empty()) {
        wanted.object = target;
        wanted.property = c.property;
        wanted.angular = IsAngular(c.property);
        return ChannelFor(wanted);
    }
    Component* component = target->GetComponent(c.component);
    const FieldInfo* field = component ? component->type().FindField(c.field) : nullptr;
    // ApplyChannels reads and writes the field as a single float, so other kinds are turned away
    // here.
    if (!field || field->kind != FieldKind::Float || field->isArray) {
        const std::string problem =
            !component ? "no component \"" + c.component + "\" on \"" + target->name + "\""
            : !field   ? c.component + " has no field \"" + c.field + "\""
                       : c.component + "." + c.field + " is a " + FieldKindName(field->kind) +
                           (field->isArray ? " array" : "") + " field, not a float";
        LogError(owner + CurveWhere(s, index) + ": " + problem + "; the curve is skipped");
        return -1;
    }
    // The object reference stays empty for a field channel; ChannelFor tells the two kinds apart
    // by the field pointer.
    wanted.component = component;
    wanted.field = field;
    return ChannelFor(wanted);
}

// Returns the channel already used for this target, or adds one. States keep indices and not
// pointers because the vector may reallocate as it grows; no channel is removed, so an index stays
// valid.
int Animation::ChannelFor(const Channel& wanted) {
    for (size_t i = 0; i < channels.size(); ++i) {
        const Channel& ch = channels[i];
        const bool same = wanted.field
                              ? ch.field == wanted.field && ch.component == wanted.component
                              : !ch.field && ch.object == wanted.object && ch.property == wanted.property;
        if (same) return static_cast<int>(i);
    }
    channels.push_back(wanted);
    return static_cast<int>(channels.size() - 1);
}

// --- Writing the values ------------------------------------------------------------------------------

namespace {
// Mixes the frame's mean with the value already present: from 10 towards 20 at weight 0.25 gives
// 12.5. At a total of 1 or more, as when two states both play at full weight, the old value has no
// share.
float Blend(float current, float value, float weight, bool angular) {
    if (weight <= 0.0f) return current;
    if (weight >= 1.0f) return value;
    return current + BlendDifference(current, value, angular) * weight;
}
}  // namespace

void Animation::ApplyChannels() {
    // Transform channels of one object are written together: one euler decomposition, one rotation.
    std::vector<bool> done(channels.size(), false);
    for (size_t i = 0; i < channels.size(); ++i) {
        Channel& ch = channels[i];
        if (done[i] || ch.weight <= 0.0f) continue;
        if (ch.field) {
            // The reference is resolved every frame, since the component may have gone after
            // binding.
            Component* c = ch.component.Get();
            if (!c) continue;
            const FieldValue current = ch.field->get(*c);
            const float* value = std::get_if<float>(&current.value);
            ch.field->set(*c, FieldValue{Blend(value ? *value : 0.0f, ch.value, ch.weight, false)});
            continue;
        }
        GameObject* object = ch.object.Get();
        if (!object) continue;
        // This also marks the object's other transform channels as done, so the loop does not
        // apply them a second time.
        ApplyTransform(*object->transform(), ch.object, done);
    }
}

void Animation::ApplyTransform(Transform& t, const Ref<GameObject>& object, std::vector<bool>& done) {
    float values[static_cast<size_t>(TransformProperty::Count)];
    bool animated[static_cast<size_t>(TransformProperty::Count)] = {};
    const glm::vec3 euler = t.localEulerAngles();
    // The order has to match TransformProperty, because channels index these values by enum:
    // position 0 to 2, euler angles 3 to 5, rotation 6 to 9, scale 10 to 12.
    const float current[] = {t.localPosition.x, t.localPosition.y, t.localPosition.z, euler.x,
                             euler.y,           euler.z,           t.localRotation.x, t.localRotation.y,
                             t.localRotation.z, t.localRotation.w, t.localScale.x,    t.localScale.y,
                             t.localScale.z};
    std::copy(std::begin(current), std::end(current), values);
    for (size_t i = 0; i < channels.size(); ++i) {
        const Channel& ch = channels[i];
        if (ch.field || !(ch.object == object) || ch.weight <= 0.0f) continue;
        done[i] = true;
        const auto p = static_cast<size_t>(ch.property);
        values[p] = Blend(values[p], ch.value, ch.weight, ch.angular);
        animated[p] = true;
    }
    auto any = [&](TransformProperty first, int count) {
        const auto f = static_cast<size_t>(first);
        return std::any_of(animated + f, animated + f + count, [](bool a) { return a; });
    };
    // A group is written whole if one of its members is animated; the others carry the value read
    // above. Groups without animation are not touched, which leaves the rotation free of a round
    // trip through euler angles.
    if (any(TransformProperty::LocalPositionX, 3)) t.localPosition = {values[0], values[1], values[2]};
    if (any(TransformProperty::LocalEulerX, 3)) t.SetLocalEulerAngles({values[3], values[4], values[5]});
    // Comes after the euler write, so quaternion curves win when a frame animates both.
    if (any(TransformProperty::LocalRotationX, 4)) {
        const glm::quat q(values[9], values[6], values[7], values[8]);  // glm takes w first
        // The four components are blended separately, which changes the length, so the result is
        // normalised. A length near 0 gives no usable direction, and the old rotation stays.
        const float len = glm::length(q);
        if (len > 1e-6f) t.localRotation = q / len;
    }
    if (any(TransformProperty::LocalScaleX, 3)) t.localScale = {values[10], values[11], values[12]};
}

void Animation::FireEvents() {
    if (pending.empty()) return;
    std::vector<PendingEvent> events;
    // The queue is emptied before the first message, so the loop runs over a local list that no
    // receiver can alter.
    events.swap(pending);
    for (const PendingEvent& e : events)
        gameObject()->SendMessage(e.function, e.argument, SendMessageOptions::RequireReceiver);
}

}  // namespace eng
