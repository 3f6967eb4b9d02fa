/*
 * Works out what a layer contributes at a given time, and reads and writes layers as JSON text.
 * The value methods scale the time by mSpeed, then sample a looping curve or the colour gradient;
 * MaterialMotion combines the results of layers for which SharesTarget holds. ParseLayer fills a
 * scratch layer and hands it over only when the whole text is accepted. LayerText writes the plain
 * fields but neither curves nor gradient.
 */
#include "audio_effects/MotionLayer.h"

#include <cmath>
#include <glm/common.hpp>
#include <nlohmann/json.hpp>

namespace MaterialMotion {

float MotionCurve::Evaluate(float time) const {
    const auto& keys = curve.keys();
    if (keys.empty()) return 0.0f;
    const float first = keys.front().time;
    const float length = keys.back().time - first;
    // A single key has no length to loop over, and fmod by zero would give NaN; such curves, and
    // times that are not finite, yield the value at the first key.
    if (!(length > 0.0f) || !std::isfinite(time)) return curve.Evaluate(first);
    // Loops over the span of the keys. With keys from 1 to 3, time 6 leaves 5 mod 2 = 1 and
    // samples at 2; time 0 leaves -1, is lifted to 1 and also samples at 2. Time 3 wraps to the
    // first key.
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
        // Stops at the first key not before the time, so keys must be in ascending order. Two keys
        // at the same time make a hard step: exactly there the earlier one counts, just after it
        // the later one.
        if (time > keys[i].time) continue;
        const float span = keys[i].time - keys[i - 1].time;
        const float t = span > 0.0f ? (time - keys[i - 1].time) / span : 1.0f;
        return glm::mix(get(keys[i - 1]), get(keys[i]), t);
    }
    return get(keys.back());
}
}  // namespace

glm::vec4 ColorGradient::Evaluate(float time) const {
    // Colour and alpha have separate key lists, whose times need not match; an empty list gives
    // white or full opacity.
    const glm::vec3 rgb = Sample(colorKeys, time, glm::vec3(1.0f), [](const ColorKey& k) { return k.color; });
    const float a = Sample(alphaKeys, time, 1.0f, [](const AlphaKey& k) { return k.alpha; });
    return glm::vec4(rgb, a);
}

float MotionLayer::FloatValue(float time) const { return mAnimCurveX.Evaluate(mSpeed * time); }

glm::vec2 MotionLayer::VectorValue(float time) const {
    return {mAnimCurveX.Evaluate(mSpeed * time), mAnimCurveY.Evaluate(mSpeed * time)};
}

glm::vec4 MotionLayer::ColorValue(float time) const {
    // The gradient repeats over a span of 1, whatever its keys, unlike the curves, which loop over
    // their own length. At speed 0.5, time 3 gives 1.5 and samples at 0.5.
    return mGradient.Evaluate(std::fmod(mSpeed * time, 1.0f));
}

// The texture motion type counts too, so a scale and an offset of the same texture are not added
// together.
bool MotionLayer::SharesTarget(const MotionLayer& other) const {
    return mMaterialID == other.mMaterialID && mMotionProperty == other.mMotionProperty &&
           mShaderProperty == other.mShaderProperty && mTextureMotionType == other.mTextureMotionType;
}

}  // namespace MaterialMotion

namespace MaterialMotion {

namespace {
bool ReadCurve(const nlohmann::json& keys, MotionCurve& out) {
    // An empty list is refused, so a curve that was read has at least one key. One malformed pair
    // fails the whole curve and leaves `out` as it was.
    if (!keys.is_array() || keys.empty()) return false;
    std::vector<eng::Keyframe> frames;
    for (const auto& k : keys) {
        if (!k.is_array() || k.size() != 2 || !k[0].is_number() || !k[1].is_number()) return false;
        frames.push_back({k[0].get<float>(), k[1].get<float>()});
    }
    out.curve = eng::AnimationCurve(std::move(frames), eng::CurveInterpolation::Linear);
    return true;
}
}  // namespace

bool ParseLayer(const std::string& text, MotionLayer& out) {
    // With exceptions turned off, malformed text gives a discarded value, which is not an object
    // and so fails the next test.
    const nlohmann::json j = nlohmann::json::parse(text, nullptr, false);
    if (!j.is_object()) return false;
    MotionLayer layer;
    try {
        // A missing field keeps the layer's default; one of the wrong type throws and ends in the
        // catch below.
        layer.mMaterialID = j.value("mMaterialID", layer.mMaterialID);
        layer.mShaderProperty = j.value("mShaderProperty", layer.mShaderProperty);
        const int motion = j.value("mMotionProperty", static_cast<int>(layer.mMotionProperty));
        const int texture = j.value("mTextureMotionType", static_cast<int>(layer.mTextureMotionType));
        // Checked as integers before the casts, so no number outside these ranges becomes an enum
        // value.
        if (motion < 0 || motion > 4 || texture < 0 || texture > 2) return false;
        layer.mMotionProperty = static_cast<MotionPropertyType>(motion);
        layer.mTextureMotionType = static_cast<TextureMotionType>(texture);
        layer.mSpeed = j.value("mSpeed", layer.mSpeed);
        if (j.contains("mAnimCurveX") && !ReadCurve(j["mAnimCurveX"], layer.mAnimCurveX)) return false;
        if (j.contains("mAnimCurveY") && !ReadCurve(j["mAnimCurveY"], layer.mAnimCurveY)) return false;
        if (j.contains("mGradient")) {
            const auto& g = j["mGradient"];
            if (!g.is_object()) return false;
            if (g.contains("colorKeys")) {
                // Keys in the text replace the defaults instead of joining them. Each entry is a
                // time and three colour components: [0.5, 1, 0, 0] is red at 0.5.
                layer.mGradient.colorKeys.clear();
                for (const auto& k : g["colorKeys"]) {
                    if (!k.is_array() || k.size() != 4) return false;
                    layer.mGradient.colorKeys.push_back(
                        {k[0].get<float>(),
                         glm::vec3(k[1].get<float>(), k[2].get<float>(), k[3].get<float>())});
                }
            }
            if (g.contains("alphaKeys")) {
                layer.mGradient.alphaKeys.clear();
                for (const auto& k : g["alphaKeys"]) {
                    if (!k.is_array() || k.size() != 2) return false;
                    layer.mGradient.alphaKeys.push_back({k[0].get<float>(), k[1].get<float>()});
                }
            }
        }
    } catch (const nlohmann::json::exception&) {
        return false;  // a field of the wrong kind
    }
    // The only write to `out`: on each failure above, the caller's layer stays unchanged.
    out = std::move(layer);
    return true;
}

std::string LayerText(const MotionLayer& layer) {
    nlohmann::json j;
    j["mMaterialID"] = layer.mMaterialID;
    j["mShaderProperty"] = layer.mShaderProperty;
    // Enums are stored as their integers, the form in which ParseLayer reads them back.
    j["mMotionProperty"] = static_cast<int>(layer.mMotionProperty);
    j["mTextureMotionType"] = static_cast<int>(layer.mTextureMotionType);
    j["mSpeed"] = layer.mSpeed;
    return j.dump();
}

}  // namespace MaterialMotion
