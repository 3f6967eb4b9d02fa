#pragma once
// UIRoot: the canvas a widget tree lays out on. It covers the whole screen without a camera and maps
// its design units to pixels, stretched from the 800 x 480 design or one unit per pixel.

#include "engine/ui/UIRect.h"

namespace eng {

/// The rect of a UIRoot is always the whole screen (its own anchors, size and transform are not
/// used); its children lay out in design units.
///   Stretch:       the design (designWidth x designHeight) fills the screen, x and y scaled
///                  separately, as the game's screens are made (800 x 480).
///   ConstantPixel: one unit is one pixel; layouts scale themselves (the canvas whose images the
///                  layout scaler resizes).
class UIRoot : public UIRect {
    ENG_COMPONENT(UIRoot);

    enum class ScaleMode { Stretch = 0, ConstantPixel = 1 };

    ScaleMode scaleMode = ScaleMode::Stretch;
    float designWidth = kDesignWidth;
    float designHeight = kDesignHeight;

    static constexpr float kDesignWidth = 800.0f;
    static constexpr float kDesignHeight = 480.0f;

    /// The default design frame: used by rects that have no UIRoot above them.
    static Frame DesignFrame();

    Frame FrameIn(const Frame& parent) const override;

protected:
    void Awake() override;
};

}  // namespace eng
