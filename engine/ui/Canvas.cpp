/*
 * Registers the canvas components' fields and methods for description, and holds the arithmetic
 * that sizes and scales them. Scale flows one way: a Canvas asks the CanvasScaler on its own
 * object for a factor computed from the current screen size, then returns it with the screen
 * rectangle as its frame. Nothing is cached, so a resized screen or an edited scaler shows at the
 * next call. Image sizing and Button clicks stand apart from that path.
 */
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <exception>

#include "engine/log/Log.h"
#include "engine/platform/Screen.h"
#include "engine/ui/UIAtlas.h"

namespace eng {

ENG_DESCRIBE(Canvas) {
    d.Base<UIRoot>();
    d.Field("sortingOrder", &Canvas::sortingOrder);
}

ENG_DESCRIBE(CanvasScaler) {
    d.Field("uiScaleMode", &CanvasScaler::uiScaleMode);
    d.Field("scaleFactor", &CanvasScaler::scaleFactor);
    d.Field("referenceResolution", &CanvasScaler::referenceResolution);
    d.Field("matchWidthOrHeight", &CanvasScaler::matchWidthOrHeight);
}

ENG_DESCRIBE(RectTransform) { d.Base<UIRect>(); }

ENG_DESCRIBE(Image) {
    d.Field("atlas", &Image::atlas);
    d.Field("sprite", &Image::sprite);
    d.Field("texture", &Image::texture);
    d.Field("color", &Image::color);
    d.Field("type", &Image::type);
    d.Field("fillMethod", &Image::fillMethod);
    d.Field("fillAmount", &Image::fillAmount);
    d.Method("SetNativeSize", &Image::SetNativeSize);
}

ENG_DESCRIBE(Text) {
    d.Field("text", &Text::text);
    d.Field("fontSize", &Text::fontSize);
    d.Field("font", &Text::font);
    d.Field("color", &Text::color);
    d.Field("alignment", &Text::alignment);
}

ENG_DESCRIBE(Button) {
    d.Base<UIButton>();
    d.Field("interactable", &Button::interactable);
}

// --- Canvas -----------------------------------------------------------------------------------------

Canvas::Canvas() { scaleMode = ScaleMode::ConstantPixel; }

// A missing or disabled scaler gives 1, one pixel per unit.
float Canvas::scaleFactor() const {
    const auto* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->enabled ? scaler->Factor(Screen::width(), Screen::height()) : 1.0f;
}

// The parent frame is ignored, so a canvas nested under another widget still spans the whole
// screen.
UIRect::Frame Canvas::FrameIn(const Frame& /*parent*/) const {
    const UIScreenRect screen{{0.0f, 0.0f},
                              {static_cast<float>(Screen::width()), static_cast<float>(Screen::height())}};
    const float factor = scaleFactor();
    return {screen, {factor, factor}};
}

float CanvasScaler::Factor(int width, int height) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize)
        return std::isfinite(scaleFactor) && scaleFactor > 0.0f ? scaleFactor : 1.0f;
    const float refW = referenceResolution.x;
    const float refH = referenceResolution.y;
    // The negated comparisons also catch a NaN reference, which `<= 0` would let through to the
    // logarithms.
    if (!(refW > 0.0f) || !(refH > 0.0f) || width <= 0 || height <= 0) return 1.0f;
    const float match = std::isfinite(matchWidthOrHeight) ? std::clamp(matchWidthOrHeight, 0.0f, 1.0f) : 0.0f;
    const float logW = std::log2(static_cast<float>(width) / refW);
    const float logH = std::log2(static_cast<float>(height) / refH);
    // Blending logarithms makes the mix geometric. For a 1600 x 480 screen, an 800 x 480 reference
    // and match 0.5, logW is 1 and logH 0, so the result is 2^0.5, about 1.41; a plain average
    // would give 1.5.
    return std::exp2(logW + (logH - logW) * match);
}

// --- RectTransform ------------------------------------------------------------------------------------

glm::vec4 RectTransform::rect() const {
    const glm::vec2 s = rectSize();
    // With size 200 x 100 and pivot (0.5, 0.5) this is (-100, -50, 200, 100).
    return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
}

// --- Image ------------------------------------------------------------------------------------------

UIRect* Image::rectTransform() const { return GetComponent<UIRect>(); }

void Image::SetNativeSize() {
    UIRect* r = rectTransform();
    if (!r) return;
    glm::vec2 native(0.0f);
    // Once both names are set the atlas alone decides: a failed lookup leaves `native` zero and
    // the rect unchanged.
    if (!atlas.empty() && !sprite.empty()) {
        if (const UIAtlas* table = UIAtlas::Load(atlas.path))
            if (const auto found = table->Find(sprite)) native = found->size;
    } else if (runtimeTexture.IsValid()) {
        native = {static_cast<float>(runtimeTexture.width()), static_cast<float>(runtimeTexture.height())};
    }
    if (native.x <= 0.0f || native.y <= 0.0f) return;
    r->size.x = native.x;
    r->size.y = native.y;
}

// --- Button -----------------------------------------------------------------------------------------

void Button::AddListener(std::function<void()> listener) {
    // An empty function is dropped here, since calling one throws std::bad_function_call.
    if (listener) listeners.push_back(std::move(listener));
}

void Button::RemoveAllListeners() { listeners.clear(); }

bool Button::isInteractive() const { return interactable && UIButton::isInteractive(); }

void Button::OnClicked() {
    const Ref<Button> alive(this);
    // A copy: a listener may add or remove listeners, or destroy the button.
    const std::vector<std::function<void()>> calls = listeners;
    // Listeners run in the order added; one that throws is logged and the rest still run.
    // Listeners added or removed meanwhile count from the next click.
    for (const auto& call : calls) {
        try {
            call();
        } catch (const std::exception& e) {
            LogError("Button \"" + gameObject()->name + "\": a click listener threw: " + e.what());
        } catch (...) {
            LogError("Button \"" + gameObject()->name + "\": a click listener threw");
        }
        if (!alive) return;
    }
}

}  // namespace eng
