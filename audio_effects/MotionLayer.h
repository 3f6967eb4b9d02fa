#pragma once
// One layer of a material animation: which shader property of which of the renderer's materials it
// drives, and the curves or the colour gradient that drive it over game time.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <string>
#include <vector>

#include "engine/anim/AnimationCurve.h"
#include "engine/scene/TypeBuilder.h"

namespace MaterialMotion {

enum class MotionPropertyType { Color = 0, Vector = 1, Float = 2, Range = 3, TexEnv = 4 };
enum class TextureMotionType { scroll = 0, scale = 1, flipbook = 2 };

/// A float curve that repeats its key range before and after it (a line from (0, 0) to (1, 1) by
/// default, so it gives a saw tooth from 0 to 1 each second).
struct MotionCurve {
    eng::AnimationCurve curve{{{0.0f, 0.0f}, {1.0f, 1.0f}}, eng::CurveInterpolation::Linear};
    float Evaluate(float time) const;
};

/// Colour keys (rgb) and alpha keys at times 0..1, blended linearly and held at the ends. Opaque
/// white when it has no keys of a kind.
struct ColorGradient {
    struct ColorKey {
        float time = 0.0f;
        glm::vec3 color{1.0f};
    };
    struct AlphaKey {
        float time = 0.0f;
        float alpha = 1.0f;
    };
    std::vector<ColorKey> colorKeys{{0.0f, glm::vec3(1.0f)}, {1.0f, glm::vec3(1.0f)}};  // by time
    std::vector<AlphaKey> alphaKeys{{0.0f, 1.0f}, {1.0f, 1.0f}};                        // by time
    glm::vec4 Evaluate(float time) const;
};

class MotionLayer {
public:
    int mMaterialID = 0;
    std::string mShaderProperty;
    MotionPropertyType mMotionProperty = MotionPropertyType::Color;
    MotionCurve mAnimCurveX;
    MotionCurve mAnimCurveY;
    TextureMotionType mTextureMotionType = TextureMotionType::scroll;
    float mSpeed = 1.0f;
    // Flip-book settings kept with the layer for the content tools; the animation does not read them.
    int mRows = 0;
    int mCollumns = 0;
    int mStartFrame = 0;
    int mEndFrame = 0;
    ColorGradient mGradient;

    float FloatValue(float time) const;
    glm::vec2 VectorValue(float time) const;
    /// The gradient at the fraction of mSpeed x time (it keeps the sign, and a negative fraction
    /// reads the gradient's start).
    glm::vec4 ColorValue(float time) const;
    /// Whether two layers write the same property the same way (and so are combined).
    bool SharesTarget(const MotionLayer& other) const;
};

}  // namespace MaterialMotion

namespace MaterialMotion {
/// A layer from its content text, a JSON object with the layer's field names: "mMaterialID",
/// "mShaderProperty", "mMotionProperty" and "mTextureMotionType" (their numbers), "mSpeed",
/// "mAnimCurveX" and "mAnimCurveY" ([[time, value], ...], linear), "mGradient" ({"colorKeys":
/// [[time, r, g, b], ...], "alphaKeys": [[time, a], ...]}). Missing fields keep their defaults; false
/// for text that is not such an object.
bool ParseLayer(const std::string& text, MotionLayer& out);
std::string LayerText(const MotionLayer& layer);
}  // namespace MaterialMotion

namespace eng::detail {
/// Content gives each layer as one JSON text (see ParseLayer), as the field system holds no records.
template <>
struct FieldTraits<MaterialMotion::MotionLayer> {
    static constexpr FieldKind kind = FieldKind::String;
    static constexpr bool isArray = false;
    static FieldValue ToValue(const MaterialMotion::MotionLayer& layer) {
        return {MaterialMotion::LayerText(layer)};
    }
    static bool FromValue(const FieldValue& value, MaterialMotion::MotionLayer& out) {
        const auto* text = std::get_if<std::string>(&value.value);
        return text && MaterialMotion::ParseLayer(*text, out);
    }
};
}  // namespace eng::detail
