#include "audio_effects/MotionLayer.h"

#include <cmath>
#include <glm/common.hpp>

namespace MaterialMotion {

float MotionCurve::Evaluate(float time) const {
    const auto& keys = curve.keys();
    if (keys.empty()) return 0.0f;
    const float first = keys.front().time;
    const float length = keys.back().time - first;
    if (!(length > 0.0f) || !std::isfinite(time)) return curve.Evaluate(first);
    float local = std::fmod(time - first, length);
    if (local < 0.0f) local += length;
    return curve.Evaluate(first + local);
}

namespace {
// Linear blend between the keys around `time`, held at the ends; `fallback` when there are none.
template <class Key, class V, class Get>
V Sample(const std::vector<Key>& keys, float time, V fallback, Get get) {
    if (keys.empty()) return fallback;
    if (time <= keys.front().time) return get(keys.front());
    for (size_t i = 1; i < keys.size(); ++i) {
        if (time > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
        return glm::mix(get(keys[i - 1]), get(keys[i]), t);
    }
    return get(keys.back());
}
}  // namespace

glm::vec4 ColorGradient::Evaluate(float time) const {
    const glm::vec3 rgb = Sample(colorKeys, time, glm::vec3(1.0f), [](const ColorKey& k) { return k.color; });
    const float a = Sample(alphaKeys, time, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return glm::vec4(rgb, a);
}

float MotionLayer::FloatValue(float time) const { return mAnimCurveX.Evaluate(mSpeed * time); }

glm::vec2 MotionLayer::VectorValue(float time) const {
    return {mAnimCurveX.Evaluate(mSpeed * time), mAnimCurveY.Evaluate(mSpeed * time)};
}

glm::vec4 MotionLayer::ColorValue(float time) const {
    return mGradient.Evaluate(std::fmod(mSpeed * time, 1.0f));
}

bool MotionLayer::SharesTarget(const MotionLayer& other) const {
    return mMaterialID == other.mMaterialID && mMotionProperty == other.mMotionProperty &&
           mShaderProperty == other.mShaderProperty && mTextureMotionType == other.mTextureMotionType;
}

}  // namespace MaterialMotion
