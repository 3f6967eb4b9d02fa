#pragma once
// The canvas layer: Canvas (a root that covers the screen, scaled by a CanvasScaler), RectTransform
// (a rect placed by anchors and offsets), Image and Text (drawn for their rect), and Button (a
// touchable rect with click listeners). They live in the same object tree as the other widgets, are
// touched through the same event system and drawn by the same 2D path.

#include <functional>
#include <string>
#include <vector>

#include "engine/render/Texture2D.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIRoot.h"

namespace eng {

/// Lays its children out in canvas units over the whole screen: one unit a pixel, or what the
/// CanvasScaler on the same object sets. Its widgets draw and take touches over every widget outside
/// a canvas (UIRect::DrawsBelow). Disabling the component hides everything below it (its
/// widgets are neither drawn nor touched) without deactivating any object.
class Canvas : public UIRoot {
    ENG_COMPONENT(Canvas);

    Canvas();

    /// Canvases draw over the other widgets; a higher order over a lower one.
    int sortingOrder = 0;

    /// Pixels per canvas unit now.
    float scaleFactor() const;

    Frame FrameIn(const Frame& parent) const override;
    bool hidesSubtreeWhenDisabled() const override { return true; }
    std::optional<int> canvasSortingOrder() const override { return sortingOrder; }
};

/// Sets the pixels per unit of the Canvas on the same object.
///   ConstantPixelSize:   `scaleFactor` pixels per unit.
///   ScaleWithScreenSize: the screen against `referenceResolution`, blending the width ratio (match
///                        0) and the height ratio (match 1) geometrically, so a screen twice as wide
///                        and as high as the reference always gives 2.
class CanvasScaler : public Component {
    ENG_COMPONENT(CanvasScaler);

    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode = ScaleMode::ConstantPixelSize;
    float scaleFactor = 1.0f;
    glm::vec3 referenceResolution{800.0f, 480.0f, 0.0f};
    float matchWidthOrHeight = 0.0f;  // 0 width .. 1 height

    /// Pixels per unit for a `width` x `height` screen; 1 when the settings make no sense (a zero
    /// reference, a non-positive factor).
    float Factor(int width, int height) const;
};

/// A rect placed as a canvas places it: anchors, pivot, anchored position and size delta (the
/// UIRect fields), or its corner offsets from the anchors.
class RectTransform : public UIRect {
    ENG_COMPONENT(RectTransform);

    /// The size beyond the anchored span (UIRect::size).
    glm::vec2 sizeDelta() const { return {size.x, size.y}; }
    void SetSizeDelta(glm::vec2 s) {
        size.x = s.x;
        size.y = s.y;
    }
    void SetOffsetMin(glm::vec2 lowerLeft) { SetOffsets(lowerLeft, offsetMax()); }
    void SetOffsetMax(glm::vec2 upperRight) { SetOffsets(offsetMin(), upperRight); }
    /// The rectangle in its own units relative to its pivot: x, y the lower-left corner, then width
    /// and height (x = −pivot.x × width).
    glm::vec4 rect() const;
};

/// Draws a picture over the rect on its object: an atlas sprite, a packaged image, a run-time
/// texture (a downloaded picture) or, with none, a plain rectangle of `color`. `color`'s alpha is
/// multiplied by the rect's opacity. Filled images draw `fillAmount` of themselves.
class Image : public Component {
    ENG_COMPONENT(Image);

    enum class Type { Simple = 0, Filled = 1 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

    AssetPath atlas;  // with `sprite`, an atlas sprite (UIAtlas.h)
    std::string sprite;
    AssetPath texture;         // a whole packaged image, when there is no atlas sprite
    Texture2D runtimeTexture;  // set by code; drawn before anything else named
    glm::vec4 color{1.0f};
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    float fillAmount = 1.0f;

    /// The rect on this object, or null.
    UIRect* rectTransform() const;
    /// Sizes the rect to the picture in pixels: the atlas sprite, else the run-time texture; nothing
    /// when neither is known.
    void SetNativeSize();
};

/// Draws a text in the rect on its object; '\n' starts a line.
class Text : public Component {
    ENG_COMPONENT(Text);

    enum class Alignment { Left = 0, Center = 1, Right = 2 };

    std::string text;
    int fontSize = 14;  // canvas units, the height of a line
    AssetPath font;     // empty: the game's one UI font
    glm::vec4 color{0.2f, 0.2f, 0.2f, 1.0f};
    Alignment alignment = Alignment::Left;
};

/// A canvas button: a UIButton whose clicks also call the listeners code adds. A canvas button is
/// never routed: its listeners and its content binding are its handlers. Not `interactable`: it
/// takes no touches and no presses by name.
class Button : public UIButton {
    ENG_COMPONENT(Button);

    bool interactable = true;

    void AddListener(std::function<void()> listener);
    void RemoveAllListeners();
    bool isInteractive() const override;

protected:
    void OnClicked() override;
    bool takesOwnClicks() const override { return true; }

private:
    std::vector<std::function<void()>> listeners;
};

}  // namespace eng
