#pragma once
// Animation: the clip player component. It holds the object's clips by name, plays, cross-fades,
// rewinds and stops them, and each frame applies their curves and fires their events.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/anim/AnimationState.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldValue.h"
#include "engine/scene/GameObject.h"

namespace eng {

struct FieldInfo;

/// Content fields: "clips" (asset paths of clip files, see AnimationClip.h), "clip" (the default clip's
/// name; empty: the first clip) and "playAutomatically" (true: the default clip plays each time the
/// component is enabled on an active object).
///
/// Frame step. The player runs in the late-update pass with execution order kExecutionOrder (entered in
/// the execution order table when the type registers, unless the table already holds "Animation"),
/// ahead of every game component: what game code plays in its fixed steps and updates is applied in
/// the same frame, and the values it writes (transforms, a camera component's float fields) are in
/// place when the other components' LateUpdate reads them. Each frame, for every playing state in
/// clip order:
///   1. a cross-fade moves its weight (game time);
///   2. its time advances by game frame time x speed (nothing while the time scale is 0);
///   3. the events it passes fire, forwards or backwards, once per pass, also each time a loop wraps;
///      an event at the time a state starts from (its start, or where SetTime / Rewind put it) fires
///      when it first moves away from there; a loop's start and end are one instant, so from there
///      the events of the side it moves into fire (forwards the start's, backwards the end's);
///   4. its curves are sampled at its clip time: Once and ClampForever clamp to 0..length, Loop
///      wraps, PingPong runs back and forth;
///   5. a Once state that passed its end (its start when playing backwards) is applied at that end,
///      then stops and its time returns to 0; a ClampForever state holds its last frame and keeps
///      playing; Loop and PingPong play until stopped.
/// Then every animated value is written: the weighted mean of the playing states that animate it
/// (euler angles by the shortest way round); where those weights add up to less than 1 (during a
/// cross-fade from nothing) the value blends with the value it had. Values no playing state animates
/// are left alone, so a stopped clip keeps its last pose. Last, the events fire: each one is a
/// SendMessage to this object with a receiver required. Curves whose child, component or float field
/// is missing are reported once and skipped; the rest of the clip plays.
class Animation : public Component {
    ENG_COMPONENT(Animation);

    std::vector<AssetPath> clips;
    std::string clip;
    bool playAutomatically = true;
    /// Wrap mode of the states whose own mode is Default.
    WrapMode wrapMode = WrapMode::Once;

    /// Runs before every component without a lower entry in the execution order table.
    static constexpr int kExecutionOrder = -30000;

    // --- Playing --------------------------------------------------------------------------------
    /// Plays the default clip; false (logged) when there is none.
    bool Play();
    /// Plays `name` at full weight from its current time and stops every other state at once.
    /// False, with one error per unknown name, when there is no such clip.
    bool Play(std::string_view name);
    /// Fades `name` in and every other playing state out over `fadeLength` seconds; the faded-out
    /// states stop. A state that was not playing starts from its current time at weight 0. A fade
    /// length of 0 or less is Play.
    void CrossFade(std::string_view name, float fadeLength = 0.3f);
    /// Stops every state: not playing, weight 0, time 0.
    void Stop();
    void Stop(std::string_view name);
    /// Time 0 for every state / for one; playing states keep playing.
    void Rewind();
    void Rewind(std::string_view name);

    // --- Queries --------------------------------------------------------------------------------
    bool IsPlaying(std::string_view name) const;
    /// Whether any state plays.
    bool isPlaying() const;
    /// The state of a clip, or null when there is none.
    AnimationState* GetState(std::string_view name);
    const AnimationState* GetState(std::string_view name) const;
    /// The state of a clip. An unknown name logs one error and gives a scratch state whose changes
    /// do nothing, so chained calls stay safe.
    AnimationState& State(std::string_view name);
    AnimationState& operator[](std::string_view name) { return State(name); }
    /// The clip of that name, or null.
    const AnimationClip* GetClip(std::string_view name) const;
    /// Every state, in the order the clips were added.
    const std::vector<std::unique_ptr<AnimationState>>& states() const;

    /// Adds a clip made in code or loaded by AnimationClip::Load; a clip of the same name is replaced
    /// (with a warning). Null is ignored.
    void AddClip(std::shared_ptr<const AnimationClip> clip);

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    /// One value written by the player: a transform property or a component's float field.
    struct Channel {
        Ref<GameObject> object;    // transform properties
        Ref<Component> component;  // component fields
        const FieldInfo* field = nullptr;
        TransformProperty property = TransformProperty::LocalPositionX;
        bool angular = false;  // euler angles blend by the shortest way round
        float weight = 0.0f;   // this frame's total weight
        float value = 0.0f;    // this frame's weighted mean
    };
    struct PendingEvent {
        std::string function;
        MessageArg argument;
    };

    // Clips are loaded on first use, which may be a query from another component before this one
    // wakes (the states are a cache of the "clips" field, hence mutable).
    void EnsureLoaded() const;
    AnimationState* Find(std::string_view name) const;
    void ReportUnknown(std::string_view name) const;
    void StopState(AnimationState& state);
    WrapMode EffectiveWrap(const AnimationState& state) const;

    void Step(AnimationState& state, float dt, std::vector<AnimationState*>& finished);
    float Advance(AnimationState& state, float dt, bool& finished);
    void CollectEvents(const AnimationState& state, float from, float to);
    void Accumulate(const AnimationState& state, float clipTime);
    void Bind(AnimationState& state);
    int BindCurve(const AnimationState& state, size_t index);
    int ChannelFor(const Channel& wanted);
    void ApplyChannels();
    void ApplyTransform(Transform& t, const Ref<GameObject>& object, std::vector<bool>& done);
    void FireEvents();

    mutable std::vector<std::unique_ptr<AnimationState>> stateList;
    mutable bool loaded = false;
    mutable std::set<std::string, std::less<>> reported;  // unknown clip names already logged
    std::vector<Channel> channels;
    std::vector<PendingEvent> pending;
    std::unique_ptr<AnimationState> scratch;
};

}  // namespace eng
