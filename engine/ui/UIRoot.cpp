/*
 * Supplies the frame at which layout recursion stops: the whole screen plus a scale that depends
 * on the mode. The screen size is read on each call, while the mode and design size are checked
 * once in Awake.
 */
#include "engine/ui/UIRoot.h"

#include <sstream>
#include <string>

#include "engine/log/Log.h"
#include "engine/platform/Screen.h"

namespace eng {

namespace {

// Stream output keeps the message short: 0 prints as "0", where std::to_string would print
// "0.000000".
std::string Number(float v) {
    std::ostringstream out;
    out << v;
    return out.str();
}

UIScreenRect WholeScreen() {
    return {{0.0f, 0.0f}, {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
}

}  // namespace

ENG_DESCRIBE(UIRoot) {
    d.Base<UIRect>();
    d.Field("scaleMode", &UIRoot::scaleMode);
    d.Field("designWidth", &UIRoot::designWidth);
    d.Field("designHeight", &UIRoot::designHeight);
}

// A 1280 x 720 screen gives scale (1.6, 1.5), so the axes can stretch differently.
UIRect::Frame UIRoot::DesignFrame() {
    const UIScreenRect screen = WholeScreen();
    return {screen, {screen.size.x / kDesignWidth, screen.size.y / kDesignHeight}};
}

UIRect::Frame UIRoot::FrameIn(const Frame& /*parent*/) const {
    const UIScreenRect screen = WholeScreen();
    if (scaleMode == ScaleMode::ConstantPixel) return {screen, {1.0f, 1.0f}};
    return {screen, {screen.size.x / designWidth, screen.size.y / designHeight}};
}

void UIRoot::Awake() {
    // Registers the root and gives it its wake order.
    UIRect::Awake();
    const bool knownMode = scaleMode == ScaleMode::Stretch || scaleMode == ScaleMode::ConstantPixel;
    if (!knownMode) {
        LogError("UIRoot on \"" + gameObject()->name + "\": scaleMode " +
                 std::to_string(static_cast<int>(scaleMode)) +
                 " is unknown (expected 0 Stretch or 1 ConstantPixel); using Stretch");
        scaleMode = ScaleMode::Stretch;
    }
    // FrameIn divides by both values, so zero must not remain. One bad value replaces both, which
    // keeps the default proportions.
    if (designWidth <= 0.0f || designHeight <= 0.0f) {
        LogError("UIRoot on \"" + gameObject()->name + "\": design size " + Number(designWidth) + " x " +
                 Number(designHeight) + " is not positive; using 800 x 480");
        designWidth = kDesignWidth;
        designHeight = kDesignHeight;
    }
}

}  // namespace eng
