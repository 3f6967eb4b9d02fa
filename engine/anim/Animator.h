#pragma once
// Animator: the state-machine animator component. Game code steers it through parameters (by id from
// name); its controller's layers pick states and cross-fade between them, and it poses the object's
// hierarchy from the states' clips each frame.

#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/AnimatorController.h"
#include "engine/scene/Component.h"
#include "engine/scene/FieldValue.h"
#include "engine/scene/GameObject.h"

namespace eng {

struct FieldInfo;

/// What a layer plays: a copy, valid only for the frame it was taken in. In no state (no controller,
/// or a layer that does not exist) every query is 0 and IsName is false.
struct AnimatorStateInfo {
    /// Whether this is the state of that full name, "<layer name>.<state name>" ("Base Layer.reload").
    bool IsName(std::string_view fullName) const;

    bool valid = false;  // a state is playing
    int fullPathHash = 0;
    int shortNameHash = 0;
    /// Passes through the state: 0 on entry, 1 after one play of its clip; it keeps growing while the
    /// state plays (1.5: half-way through the second loop; past 1 a non-looping state holds its end).
    float normalizedTime = 0.0f;
    /// Seconds of one pass at speed 1 (for a blend, the blend of its clips' lengths).
    float length = 0.0f;
    float speed = 0.0f;  // the state's speed
    bool loop = false;
};

/// Content fields: "controller" (asset path of a controller file, see AnimatorController.h) and
/// "speed" (a factor on every state's speed; 0 or less holds the animator).
///
/// Frame step. The animator runs in the late-update pass with the clip player's execution order
/// (Animation::kExecutionOrder), ahead of every game component, so what game code set in its
/// updates shows in the same frame. Each frame, layer by layer:
///   1. in a transition: both states advance and the cross-fade moves on (game time); when it ends the
///      target becomes the current state. No transition is tried while one runs.
///   2. otherwise the current state advances, then the layer's transitions are tried, any-state ones
///      first, then the state's own, in file order; the first whose conditions all hold and whose exit
///      time is reached starts, and consumes the triggers its conditions test. Exit time: with an exit
///      time below 1 on a looping state, each time the state passes that fraction of a loop; otherwise
///      once its normalised time is at least the exit time. An any-state transition never restarts the
///      state it leads to unless it may transition to itself.
///   3. its states' clips are sampled (looping states wrap, others hold their ends) and blended: a blend
///      state mixes its two motions nearest its parameter; a cross-fade mixes source and target by its
///      progress. The layer then goes over the layers below with its weight (layer 0 always in full);
///      where it animates a value only partly, the value below (or the value it had) shows through.
/// Values no state animates are left alone. Last, the events of each playing state's strongest clip
/// that the state passed fire, each a SendMessage to this object with a receiver required.
///
/// A controller that is missing or refused is reported; the animator then stands in no state, ignores
/// parameters (reported once) and poses nothing.
class Animator : public Component {
    ENG_COMPONENT(Animator);

    AssetPath controller;
    float speed = 1.0f;

    /// The id of a parameter or state name, as the controller computes it.
    static int StringToHash(std::string_view name);

    // --- Parameters (by id, or by name) ----------------------------------------------------------
    // An unknown id or name, or a parameter of another type, is reported once per animator and the
    // call does nothing; a getter then gives 0 / false.
    void SetFloat(int id, float value);
    void SetInteger(int id, int value);
    void SetBool(int id, bool value);
    /// Sets a trigger: it stays set until a transition that tests it fires, or ResetTrigger.
    void SetTrigger(int id);
    void ResetTrigger(int id);
    float GetFloat(int id) const;
    int GetInteger(int id) const;
    bool GetBool(int id) const;  // bool parameters and triggers
    void SetFloat(std::string_view name, float value) { SetFloat(StringToHash(name), value); }
    void SetInteger(std::string_view name, int value) { SetInteger(StringToHash(name), value); }
    void SetBool(std::string_view name, bool value) { SetBool(StringToHash(name), value); }
    void SetTrigger(std::string_view name) { SetTrigger(StringToHash(name)); }
    void ResetTrigger(std::string_view name) { ResetTrigger(StringToHash(name)); }
    float GetFloat(std::string_view name) const { return GetFloat(StringToHash(name)); }
    int GetInteger(std::string_view name) const { return GetInteger(StringToHash(name)); }
    bool GetBool(std::string_view name) const { return GetBool(StringToHash(name)); }

    // --- Layers and states ------------------------------------------------------------------------
    int layerCount() const;
    /// Weight 0..1 (clamped) a layer above 0 goes over the layers below with. Out of range: reported.
    void SetLayerWeight(int layer, float weight);
    /// 0 for a layer that does not exist.
    float GetLayerWeight(int layer) const;
    /// The layer's current state; during a transition, the state it leaves.
    AnimatorStateInfo GetCurrentAnimatorStateInfo(int layer) const;
    /// The state a running transition leads to; in no state when none runs.
    AnimatorStateInfo GetNextAnimatorStateInfo(int layer) const;
    bool IsInTransition(int layer) const;

    // --- Controller -------------------------------------------------------------------------------
    /// Replaces the controller (null: none): parameters take their defaults, every layer its default
    /// weight and default state from its start.
    void SetController(std::shared_ptr<const AnimatorController> replacement);
    /// Whether a controller is in use (false when the one named was missing or refused).
    bool hasController() const;

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    struct Value {
        float f = 0.0f;
        int i = 0;
        bool b = false;  // bools and triggers
    };
    struct Playing {
        int state = -1;
        float time = 0.0f;  // normalised
        bool fresh = true;  // events at the entry time fire when it first moves
    };
    struct LayerRun {
        float weight = 1.0f;
        Playing current;
        Playing next;
        bool inTransition = false;
        float fade = 0.0f;  // seconds into the transition
        float fadeDuration = 0.0f;
    };
    /// What a clip curve writes: a transform property or a component's float field.
    struct Target {
        Ref<GameObject> object;
        Ref<Component> component;
        const FieldInfo* field = nullptr;
        std::vector<int> slots;  // transform: channel per TransformProperty, -1 where none; field: one
    };
    struct Channel {
        int target = 0;
        int slot = 0;
        bool angular = false;
        float layerWeight = 0.0f;  // this layer's total weight on it, this frame
        float layerValue = 0.0f;   // this layer's weighted mean
        float value = 0.0f;        // the blend of the layers so far
        bool has = false;          // some layer wrote `value` this frame
    };
    struct PendingEvent {
        std::string function;
        MessageArg argument;
    };

    // The controller loads on first use, which may be a query from another component before this one
    // wakes (the run state is a cache of the "controller" field, hence mutable).
    void EnsureLoaded() const;
    void ResetRun() const;
    void Report(const std::string& problem) const;
    /// The value slot of parameter `id` for a call of that type; null (reported) when none fits.
    Value* Param(int id, AnimatorParameterType type, const char* call) const;
    const AnimatorStateDef* StateDef(int layer, int state) const;
    AnimatorStateInfo Info(int layer, const Playing& p) const;
    bool CheckLayer(int layer, const char* call) const;

    void StepLayer(int layer, float dt);
    void Advance(int layer, Playing& p, float dt);
    void TryTransitions(int layer, float before);
    bool Holds(const AnimatorTransition& t, const AnimatorStateDef& from, float before, float now) const;
    void Enter(int layer, const AnimatorTransition& t);
    struct Mix {
        size_t first;
        size_t second;
        float share;  // of `second`
    };
    Mix MotionMix(const AnimatorStateDef& state) const;
    float StateLength(const AnimatorStateDef& state) const;
    void CollectEvents(const AnimationClip& clip, bool loop, double from, double to, bool includeStart);

    void SampleLayer(int layer);
    void Sample(int layer, const Playing& p, float weight);
    const std::vector<int>& Bindings(const AnimationClip& clip);
    int BindCurve(const AnimationClip& clip, size_t index);
    int ChannelFor(const Ref<GameObject>& object, Component* component, const FieldInfo* field, int property);
    void MergeLayer(float weight);
    float CurrentValue(const Channel& ch) const;
    void Apply();
    void FireEvents();

    mutable std::shared_ptr<const AnimatorController> active;
    mutable bool loaded = false;
    mutable std::vector<Value> values;
    mutable std::vector<LayerRun> layers;
    mutable std::set<std::string, std::less<>> reported;
    std::vector<Target> targets;
    std::vector<Channel> channels;
    std::unordered_map<const AnimationClip*, std::vector<int>> bindings;
    std::vector<PendingEvent> pending;
};

}  // namespace eng
