/*
 * Feeds a progress bar from a scene load and lets the new scene activate after a short delay.
 * OnGUI moves through three states held in two fields: no load is idle, a load with a negative
 * completeAt is still loading, and any other completeAt is the time being waited for.
 */
#include "engine/ui/UILoadProgress.h"

#include "engine/scene/Time.h"
#include "engine/ui/UISlider.h"

namespace eng {

ENG_DESCRIBE(UILoadProgress) {
    d.Field("bar", &UILoadProgress::bar);
    d.Field("activationDelay", &UILoadProgress::activationDelay);
}

void UILoadProgress::Track(AsyncOperation next) {
    load = std::move(next);
    completeAt = -1.0f;
    load.SetAllowSceneActivation(false);
}

void UILoadProgress::OnGUI() {
    if (!load.shared()) return;
    if (load.failed()) {
        load = AsyncOperation();
        completeAt = -1.0f;
        return;
    }
    const float now = Time::realtimeSinceStartup();
    if (completeAt < 0.0f) {
        const float progress = load.progress();
        UISlider* shown = bar.Get();
        if (progress < 0.9f && !load.isDone()) {
            if (shown) shown->SetValue(progress);
            return;
        }
        if (shown) shown->SetValue(1.0f);
        // Runs once per load and then falls through to the time check, so a delay of 0 allows the
        // activation in this same pass.
        completeAt = now + activationDelay;
    }
    if (now < completeAt) return;
    load.SetAllowSceneActivation(true);
    load = AsyncOperation();
    completeAt = -1.0f;
}

}  // namespace eng
