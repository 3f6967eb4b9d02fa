#pragma once
// A state-machine animator's controller: its parameters, layers, states and transitions, read from a
// JSON file under data/ and shared by every Animator that names the file.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationClip.h"

namespace eng {

enum class AnimatorParameterType { Float, Int, Bool, Trigger };

/// The id of a parameter or state name (32-bit FNV-1a): the same name always gives the same id.
int AnimatorStringToHash(std::string_view name);

/// Content name of a parameter type: "float", "int", "bool", "trigger".
const char* AnimatorParameterTypeName(AnimatorParameterType type);

struct AnimatorParameter {
    std::string name;
    int id = 0;  // Animator::StringToHash(name)
    AnimatorParameterType type = AnimatorParameterType::Float;
    float defaultFloat = 0.0f;
    int defaultInt = 0;
    bool defaultBool = false;  // bool parameters; triggers always start unset
};

/// How a condition compares its parameter with its threshold.
///   Equals, NotEquals     int
///   Greater, Less         int or float (strictly)
///   If, IfNot             bool: true / false; trigger: If only (set)
enum class ConditionMode { Equals, NotEquals, Greater, Less, If, IfNot };

struct AnimatorCondition {
    int parameter = 0;  // index into AnimatorController::parameters
    ConditionMode mode = ConditionMode::If;
    float threshold = 0.0f;  // floats; ints compare with intThreshold
    int intThreshold = 0;
};

struct AnimatorTransition {
    int from = -1;  // state index within the layer; -1: any state
    int to = 0;
    std::vector<AnimatorCondition> conditions;  // all must hold
    bool hasExitTime = false;
    float exitTime = 1.0f;             // normalised time of the source state
    float duration = 0.0f;             // cross-fade seconds; 0 switches at once
    bool canTransitionToSelf = false;  // any-state transitions only
};

/// One clip of a state; a blend state has several, placed along its float parameter.
struct AnimatorMotion {
    std::shared_ptr<const AnimationClip> clip;
    float threshold = 0.0f;
};

struct AnimatorStateDef {
    std::string name;      // short name: "reload"
    std::string fullName;  // "<layer name>.<name>": "Base Layer.reload"
    int fullPathHash = 0;
    int shortNameHash = 0;
    std::vector<AnimatorMotion> motions;  // at least one; thresholds increasing
    int blendParameter = -1;              // float parameter index steering the motions; -1: one clip
    float speed = 1.0f;
    bool loop = false;
};

struct AnimatorLayerDef {
    std::string name;
    float defaultWeight = 1.0f;  // layer 0 always applies fully
    int defaultState = 0;
    std::vector<AnimatorStateDef> states;
    std::vector<AnimatorTransition> transitions;  // any-state ones first, then in file order
};

/// Controller file format (data/anim/...controller.json):
/// {
///   "parameters": [
///     { "name": "iBLState", "type": "int", "default": -1 },     int | float | bool | trigger
///     { "name": "fShoot", "type": "float" } ],                   default: 0 / false; none for triggers
///   "layers": [
///     { "name": "Base Layer", "weight": 1, "defaultState": "idle",   weight 0..1 (default 1)
///       "states": [                                                  defaultState: default the first
///         { "name": "idle", "clip": "clips/idle.json", "speed": 1, "loop": true },
///         { "name": "shoot", "blend": { "parameter": "fShoot",
///             "motions": [ { "threshold": 0, "clip": "clips/shoot_stand.json" },
///                          { "threshold": 1, "clip": "clips/shoot_crouch.json" } ] } } ],
///       "transitions": [
///         { "from": "any", "to": "reload", "duration": 0.1,
///           "conditions": [ { "parameter": "iBLState", "mode": "equals", "value": 2 } ] },
///         { "from": "reload", "to": "idle", "hasExitTime": true, "exitTime": 1, "duration": 0.2 } ] } ]
/// }
/// - states: "clip" (one clip) or "blend" (a float parameter and motions with strictly increasing
///   thresholds); speed >= 0 (default 1); loop (default: whether the clip's wrap mode is loop).
/// - transitions: "from" a state name or "any"; "to" a state name; conditions, all of which must hold:
///   int: equals | notequals | greater | less with a whole "value"; float: greater | less with a
///   "value"; bool: true | false; trigger: "mode" absent or "set". hasExitTime (default false) with
///   exitTime (normalised time of the source, default 1); duration: seconds of cross-fade (default 0);
///   canTransitionToSelf (any-state transitions only, default false). A transition needs a condition
///   or an exit time.
/// - Names are unique: parameters by name and id, layers, and states within a layer.
/// - A state that game code waits on to play out (normalised time at least 1) must leave by its exit
///   time with a cross-fade: with a duration of 0 it is gone in the very step that reaches its end, so
///   code that reads the animator after its step never sees it there.
/// Members not listed are errors. A controller with any error is refused; every problem is reported as
/// "<file>: <JSON path>: <what was found and what was expected>".
class AnimatorController {
public:
    /// Parses controller JSON. Null, with every problem logged and added to `errors`, when it is not a
    /// valid controller. `fileName` names it in messages; clips load by their asset paths.
    static std::shared_ptr<const AnimatorController> Parse(std::string_view json, const std::string& fileName,
                                                           std::vector<std::string>* errors = nullptr);
    /// Loads the controller file at an asset path under the data folder. Each file is read once (a bad
    /// or missing file is reported once and stays null) until Engine::Reset.
    static std::shared_ptr<const AnimatorController> Load(const std::string& assetPath);
    static void ClearCache();

    /// Index of the parameter with that id, or -1.
    int FindParameter(int id) const;

    std::string file;
    std::vector<AnimatorParameter> parameters;
    std::vector<AnimatorLayerDef> layers;  // at least one
};

}  // namespace eng
