/*
 * Moves a factor between 0 and 1 each frame and lets a subclass turn it into an alpha, position or
 * scale by linear interpolation. Play sets the direction, restarts the delay and enables the
 * component; Update does the moving. Update, Sample and ResetToBeginning all write through the
 * virtual Apply.
 */
#include "engine/ui/UITweener.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Log.h"
#include "engine/scene/Time.h"
#include "engine/ui/UIRect.h"

namespace eng {

ENG_DESCRIBE(UITweener) {
    d.Field("duration", &UITweener::duration);
    d.Field("delay", &UITweener::delay);
    d.Field("style", &UITweener::style);
    d.Field("ignoreTimeScale", &UITweener::ignoreTimeScale);
    d.Field("finishTarget", &UITweener::finishTarget);
    d.Field("finishMethod", &UITweener::finishMethod);
    d.Method("PlayForward", &UITweener::PlayForward);
    d.Method("PlayReverse", &UITweener::PlayReverse);
    d.Method("ResetToBeginning", &UITweener::ResetToBeginning);
}

ENG_DESCRIBE(TweenAlpha) {
    d.Base<UITweener>();
    d.Field("from", &TweenAlpha::from);
    d.Field("to", &TweenAlpha::to);
}

ENG_DESCRIBE(TweenPosition) {
    d.Base<UITweener>();
    d.Field("from", &TweenPosition::from);
    d.Field("to", &TweenPosition::to);
}

ENG_DESCRIBE(TweenScale) {
    d.Base<UITweener>();
    d.Field("from", &TweenScale::from);
    d.Field("to", &TweenScale::to);
}

void UITweener::Play(bool forward) {
    direction = forward ? 1.0f : -1.0f;
    waited = 0.0f;
    enabled = true;
}

void UITweener::ResetToBeginning() {
    // Only the factor moves: a tween that has finished stays disabled until the next Play.
    factor = direction > 0.0f ? 0.0f : 1.0f;
    Apply(factor);
}

void UITweener::Sample(float f) {
    // std::clamp would let NaN through, so non-finite input, +infinity included, becomes 0 first.
    factor = std::isfinite(f) ? std::clamp(f, 0.0f, 1.0f) : 0.0f;
    Apply(factor);
}

void UITweener::Update() {
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    if (waited < delay) {
        waited += dt;
        if (waited < delay) return;
        // With delay 0.5 and waited going from 0.45 to 0.55, a frame of 0.1 s leaves 0.05 s for
        // the ramp.
        dt = waited - delay;  // only the part of the frame after the delay moves the value
        waited = delay;
    }
    float step = duration > 0.0f ? dt / duration : 2.0f;  // no duration: straight to the end
    // Whole round trips change nothing; dropping them keeps a long frame's reflections to two.
    if (style == Style::PingPong && step > 2.0f) step = std::fmod(step, 2.0f);
    float f = factor + step * direction;
    bool finished = false;
    switch (style) {
        case Style::Once:
            finished = direction > 0.0f ? f >= 1.0f : f <= 0.0f;
            f = std::clamp(f, 0.0f, 1.0f);
            break;
        case Style::Loop:
            // floor wraps both directions: 1.25 becomes 0.25, and -0.2 becomes 0.8 in reverse.
            f -= std::floor(f);
            break;
        case Style::PingPong:
            // Reflect at each end.
            while (f > 1.0f || f < 0.0f) {
                // From 0.9 a forward step of 0.3 gives 1.2, reflected to 0.8 with the direction
                // now reversed.
                f = f > 1.0f ? 2.0f - f : -f;
                direction = -direction;
            }
            break;
    }
    factor = f;
    Apply(factor);
    if (!finished) return;
    // Disabled before the message goes out, so a handler that calls Play leaves the tween running;
    // the other order would stop it again.
    enabled = false;
    if (GameObject* target = finishTarget.Get(); target && !finishMethod.empty())
        target->SendMessage(finishMethod, {}, SendMessageOptions::RequireReceiver);
}

void TweenAlpha::Start() {
    if (!GetComponent<UIRect>())
        LogWarning("TweenAlpha on \"" + gameObject()->name +
                   "\": no widget or panel on the object, so it fades nothing");
}

float TweenAlpha::value() const {
    const UIRect* rect = GetComponent<UIRect>();
    return rect ? rect->alpha : 1.0f;
}

void TweenAlpha::Apply(float f) {
    if (UIRect* rect = GetComponent<UIRect>()) rect->alpha = std::clamp(from + (to - from) * f, 0.0f, 1.0f);
}

void TweenPosition::Apply(float f) { transform()->localPosition = from + (to - from) * f; }

void TweenScale::Apply(float f) { transform()->localScale = from + (to - from) * f; }

}  // namespace eng
