/*
 * Measures game time from Start and destroys the whole object in the first Update past `duration`.
 */
#include "audio_effects/DestroyEffect.h"

ENG_DESCRIBE(DestroyEffect) {
    d.Field("startTime", &DestroyEffect::startTime);
    d.Field("duration", &DestroyEffect::duration);
}

void DestroyEffect::Start() { startTime = eng::Time::time(); }

void DestroyEffect::Update() {
    if (eng::Time::time() - startTime > duration) eng::Destroy(gameObject());
}
