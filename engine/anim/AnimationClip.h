#pragma once
// An animation clip: keyframed curves over transform values and component float fields of an object
// and its children, and events that call methods by name, read from a JSON file under data/.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/MessageArg.h"

namespace eng {

/// What a clip does past its ends (see Animation.h for the player's exact rules):
///   Default       the clip player's own wrap mode (Animation::wrapMode)
///   Once          stops at the end (at the start when playing backwards)
///   Loop          starts over
///   PingPong      plays back and forth
///   ClampForever  holds the last frame and keeps playing
enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

/// Content name of a wrap mode: "default", "once", "loop", "pingpong", "clampforever".
const char* WrapModeName(WrapMode mode);

/// Transform values a curve may drive (local space). Euler angles are degrees, applied as
/// Transform.h says; a rotation is animated either by euler angles or by quaternion components.
enum class TransformProperty {
    LocalPositionX,
    LocalPositionY,
    LocalPositionZ,
    LocalEulerX,
    LocalEulerY,
    LocalEulerZ,
    LocalRotationX,
    LocalRotationY,
    LocalRotationZ,
    LocalRotationW,
    LocalScaleX,
    LocalScaleY,
    LocalScaleZ,
    Count
};

/// Content name of a property: "localPosition.x", "localEulerAngles.y", "localRotation.w", ...
const char* TransformPropertyName(TransformProperty property);
/// Euler angles blend the short way round; every other property blends linearly.
bool IsAngular(TransformProperty property);
/// `to - from`, for an angle the shortest signed turn in degrees (-180 to 180).
float BlendDifference(float from, float to, bool angular);

/// One animated value: a transform property, or a float field of a component, of the animated object
/// (`path` empty) or of its descendant at a child path ("Gun/Muzzle").
struct ClipCurve {
    std::string path;
    std::string component;  // type name of the component; empty for a transform property
    std::string field;      // the component's described float field
    TransformProperty property = TransformProperty::LocalPositionX;
    AnimationCurve curve;
};

/// A call by name on the animated object (SendMessage, a receiver required) when the playhead passes
/// `time`, with at most one float, int or string argument.
struct ClipEvent {
    float time = 0.0f;
    std::string function;
    MessageArg argument;
};

/// Clip file format (data/clips/...json):
/// {
///   "name": "CameraLand",                  the name the game plays it by (required)
///   "length": 0.35,                        seconds (> 0); default: the last key or event time
///   "wrapMode": "once",                    default | once | loop | pingpong | clampforever
///                                          (absent: default, the player's wrap mode)
///   "curves": [
///     { "path": "", "property": "localPosition.y", "interpolation": "smooth",
///       "keys": [[0, 0], [0.1, -0.05], [0.35, 0]] },
///     { "path": "", "component": "CameraKick", "field": "CameraPitchAmt",
///       "keys": [[0, 0], [0.15, -2], [0.35, 0]] } ],
///   "events": [ { "time": 0.2, "function": "ApplyDamagePlayer" },
///               { "time": 0.3, "function": "SetLabel", "string": "ready" } ]
/// }
/// - property: localPosition.x|y|z, localEulerAngles.x|y|z (degrees), localRotation.x|y|z|w,
///   localScale.x|y|z. A curve names either a property or a component and its float field.
/// - path: child path from the animated object ("" or absent: the object itself).
/// - interpolation: "linear" (default) or "smooth" (AnimationCurve.h).
/// - keys: [time, value] pairs, at least one, times strictly increasing and within 0..length.
/// - events: time within 0..length, "function" the method name, and at most one argument given as
///   "float", "int" (a whole number) or "string".
/// Members not listed are errors. A clip with any error is not loaded; every problem is reported as
/// "<file>: <JSON path>: <what was found and what was expected>".
class AnimationClip {
public:
    AnimationClip(std::string name, float length, WrapMode wrapMode = WrapMode::Default);

    /// Parses clip JSON. Null, with every problem logged and added to `errors`, when it is not a valid
    /// clip. `fileName` names the clip in messages.
    static std::shared_ptr<const AnimationClip> Parse(std::string_view json, const std::string& fileName,
                                                      std::vector<std::string>* errors = nullptr);
    /// Loads the clip file at an asset path under the data folder. Clips are shared: each file is
    /// read once (a bad or missing file is reported once and stays null) until Engine::Reset.
    static std::shared_ptr<const AnimationClip> Load(const std::string& assetPath);
    static void ClearCache();

    // Building a clip in code (tests, generated content).
    void AddCurve(ClipCurve curve);
    /// Keeps the events in time order (events of one time in the order added).
    void AddEvent(ClipEvent event);
    void SetSource(std::string fileName) { source = std::move(fileName); }

    const std::string& name() const { return clipName; }
    /// Seconds; always above 0.
    float length() const { return clipLength; }
    WrapMode wrapMode() const { return wrap; }
    const std::vector<ClipCurve>& curves() const { return curveList; }
    const std::vector<ClipEvent>& events() const { return eventList; }
    /// The file the clip came from, for messages; empty for a clip built in code.
    const std::string& file() const { return source; }

private:
    std::string clipName;
    float clipLength;
    WrapMode wrap;
    std::vector<ClipCurve> curveList;
    std::vector<ClipEvent> eventList;
    std::string source;
};

/// The wrap mode a content name stands for; absent for an unknown name.
std::optional<WrapMode> WrapModeFromName(std::string_view name);

}  // namespace eng
