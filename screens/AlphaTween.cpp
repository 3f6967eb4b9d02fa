/*
 * Drives one panel's alpha at a fixed rate. Start works out the rate once, so changing the ends or
 * the time later does not alter it. The Play methods set the starting alpha and the two direction
 * flags, leaving at most one of them set, and Update applies the step each frame.
 */
#include "screens/AlphaTween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/scene/Time.h"
#include "engine/ui/UIPanel.h"

ENG_DESCRIBE(AlphaTween) {
    d.Field("panel", &AlphaTween::panel);
    d.Field("from", &AlphaTween::from);
    d.Field("to", &AlphaTween::to);
    d.Field("time", &AlphaTween::time);
    d.Method("PlayForwardNow", &AlphaTween::PlayForwardNow);
    d.Method("PlayForward", &AlphaTween::PlayForward);
    d.Method("PlayBack", &AlphaTween::PlayBack);
    d.Method("PlayHide", &AlphaTween::PlayHide);
}

void AlphaTween::Start() {
    if (time > 0.0f) {
        // Fading from 0 to 1 in 0.5 s gives a rate of 2, so a 0.02 s frame adds 0.04.
        fjg = (to - from) / time;
    } else {
        // No fade time: the ramp completes at once (0 / 0 would be NaN for equal ends).
        const float inf = std::numeric_limits<float>::infinity();
        fjg = to > from ? inf : to < from ? -inf : 0.0f;
    }
}

void AlphaTween::Update() {
    if (bForward && startTime <= eng::Time::time()) SetAlpha(Alpha() + Step());
    if (bBack) SetAlpha(Alpha() - Step());
}

float AlphaTween::Step() const {
    // Returned before the multiplication, since infinity times a frame time of 0 is NaN, which
    // std::clamp would pass on to the panel.
    if (std::isinf(fjg)) return fjg;
    return fjg * eng::Time::deltaTime();
}

void AlphaTween::PlayForwardNow() {
    startTime = eng::Time::time();
    SetAlpha(from);
    bForward = true;
    bBack = false;
}

void AlphaTween::PlayForward() {
    startTime = eng::Time::time() + time;
    SetAlpha(from);
    bForward = true;
    bBack = false;
}

void AlphaTween::PlayBack() {
    SetAlpha(to);
    bForward = false;
    bBack = true;
}

void AlphaTween::PlayHide() {
    bForward = false;
    bBack = false;
    SetAlpha(0.0f);
}

float AlphaTween::Alpha() const {
    const eng::UIPanel* p = panel.Get();
    return p ? p->alpha : 0.0f;
}

void AlphaTween::SetAlpha(float alpha) {
    eng::UIPanel* p = panel.Get();
    if (!p) return;
    p->alpha = std::clamp(alpha, 0.0f, 1.0f);
}
