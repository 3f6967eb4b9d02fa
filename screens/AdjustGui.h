#pragma once
// The layout scale factors of screens made for 800 x 480, and the rescaling of the canvas images
// tagged "GUI" to the real screen. The factors stay 0 until the scene's AdjustGui has woken, which
// the mission start relies on for the crosshair spread.

#include <glm/vec4.hpp>

#include "engine/scene/Scene.h"

namespace eng {
class UIRect;
}

class AdjustGui : public eng::Component {
    ENG_COMPONENT(AdjustGui);

    static constexpr float kDesignWidth = 800.0f;
    static constexpr float kDesignHeight = 480.0f;

    inline static float xScale = 0.0f;  // screen width / 800
    inline static float yScale = 0.0f;  // screen height / 480
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    /// The rectangle (x, y, width, height) of an image named `name` scaled to the screen: square
    /// images and the crosshair bars (names beginning with "Arm") keep their proportions, others
    /// stretch; no side ends below 1.
    static glm::vec4 ScaledRect(const std::string& name, glm::vec4 rect);

protected:
    void Awake() override;
};

/// Places a canvas rectangle from a rectangle value (x, y, width, height): its lower-left offset
/// becomes (x, y) and its upper-right offset (x + width, y + height).
class ChangeRect {
public:
    static void SetRect(eng::UIRect& rectTransform, glm::vec4 rect);
    /// The rectangle value of a placed rectangle, as SetRect takes it.
    static glm::vec4 GetRect(const eng::UIRect& rectTransform);
};

/// Registers its object as the minimap object (nothing in the game reads it yet).
class AdjustMinMap : public eng::Component {
    ENG_COMPONENT(AdjustMinMap);

    inline static eng::Ref<eng::GameObject> minMap;
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    glm::vec4 rect{0.0f};  // a canvas rectangle of the content, not used by code

protected:
    void Awake() override { minMap = gameObject(); }
};
