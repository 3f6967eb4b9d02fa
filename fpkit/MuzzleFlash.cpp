#include "fpkit/MuzzleFlash.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Renderer.h"

ENG_DESCRIBE(MuzzleFlash) {
    d.Field("duration", &MuzzleFlash::duration);
    d.Message("Shoot", &MuzzleFlash::Shoot);
}

void MuzzleFlash::Shoot() {
    // A tiny positive floor keeps a zero duration visible for the frame it was fired in.
    hideAt = eng::Time::time() + std::max(duration, 1e-4f);
    const float roll = glm::radians(eng::Random::Range(0.0f, 360.0f));
    transform()->localRotation = glm::angleAxis(roll, glm::vec3(0, 0, 1));
    SetVisible(true);
}

void MuzzleFlash::Update() {
    if (hideAt > 0.0f && eng::Time::time() >= hideAt) {
        hideAt = 0.0f;
        SetVisible(false);
    }
}

void MuzzleFlash::SetVisible(bool on) {
    for (eng::Renderer* r : gameObject()->GetComponentsInChildren<eng::Renderer>(true)) r->enabled = on;
}
