/*
 * Evaluates a keyframed float curve. The constructor works out one tangent per key up front, for
 * smooth curves only, and Evaluate finds the two keys around a time and joins them with a straight
 * line or a Hermite segment.
 */
#include "engine/anim/AnimationCurve.h"

#include <algorithm>

namespace eng {
namespace {

float AutoTangent(const std::vector<Keyframe>& k, size_t i) {
    if (i == 0 || i + 1 >= k.size()) return 0.0f;
    const float before = k[i].value - k[i - 1].value;
    const float after = k[i + 1].value - k[i].value;
    if (before * after <= 0.0f) return 0.0f;  // a peak, a dip or a flat step: keep the key the extreme
    // Slope across both neighbours: keys (0, 0), (1, 2), (3, 6) give the middle key (6 - 0) / (3 -
    // 0) = 2.
    return (k[i + 1].value - k[i - 1].value) / (k[i + 1].time - k[i - 1].time);
}

}  // namespace

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, CurveInterpolation interpolation)
    : keyList(std::move(keys)), mode(interpolation) {
    if (mode != CurveInterpolation::Smooth) return;
    tangents.resize(keyList.size());
    for (size_t i = 0; i < keyList.size(); ++i) tangents[i] = AutoTangent(keyList, i);
}

float AnimationCurve::Evaluate(float time) const {
    if (keyList.empty()) return 0.0f;
    if (!(time > keyList.front().time)) return keyList.front().value;  // also a NaN time
    if (time >= keyList.back().time) return keyList.back().value;
    // The end checks above leave time strictly inside the keys, so i0 and i1 are both valid.
    const auto after = std::upper_bound(keyList.begin(), keyList.end(), time,
                                        [](float t, const Keyframe& k) { return t < k.time; });
    const size_t i1 = static_cast<size_t>(after - keyList.begin());
    const size_t i0 = i1 - 1;
    const Keyframe& a = keyList[i0];
    const Keyframe& b = keyList[i1];
    const float span = b.time - a.time;
    const float s = (time - a.time) / span;
    if (mode == CurveInterpolation::Linear) return a.value + (b.value - a.value) * s;
    const float s2 = s * s;
    const float s3 = s2 * s;
    const float h00 = 2 * s3 - 3 * s2 + 1;
    const float h10 = s3 - 2 * s2 + s;
    const float h01 = -2 * s3 + 3 * s2;
    const float h11 = s3 - s2;
    // span turns tangents per second into slopes over s, which runs from 0 to 1.
    return h00 * a.value + h10 * span * tangents[i0] + h01 * b.value + h11 * span * tangents[i1];
}

}  // namespace eng
