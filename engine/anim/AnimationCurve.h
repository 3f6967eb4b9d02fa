#pragma once
// A keyframed float curve of an animation clip: keys of (time, value) joined by straight lines or by
// smooth Hermite segments with automatic tangents, held flat before the first and after the last key.

#include <vector>

namespace eng {

/// Linear: straight lines between keys. Smooth: Hermite segments whose tangent at each inner key is
/// the slope between its neighbours, flat at the first and last key and at a key that is a peak or a
/// dip of its neighbours, so a smooth curve never overshoots its keys.
enum class CurveInterpolation { Linear, Smooth };

struct Keyframe {
    float time = 0.0f;  // seconds from the start of the clip
    float value = 0.0f;
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    /// `keys` must be in strictly increasing time order (the clip loader checks it) and not empty.
    AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation);

    /// The value at `time` seconds; the first key's value before it, the last key's after it; 0 for a
    /// curve without keys.
    float Evaluate(float time) const;

    const std::vector<Keyframe>& keys() const { return keyList; }
    CurveInterpolation interpolation() const { return mode; }

private:
    std::vector<Keyframe> keyList;
    std::vector<float> tangents;  // slope (value per second) at each key, for smooth curves
    CurveInterpolation mode = CurveInterpolation::Linear;
};

}  // namespace eng
