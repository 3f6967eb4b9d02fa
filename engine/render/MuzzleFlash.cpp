#include "engine/render/MuzzleFlash.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/Renderer.h"

namespace eng {

ENG_DESCRIBE(MuzzleFlash) {
    d.Field("duration", &MuzzleFlash::duration);
    d.Message("Shoot", &MuzzleFlash::Shoot);
}

void MuzzleFlash::Shoot() {
    // A tiny positive floor keeps a zero duration visible for the frame it was fired in.
    hideAt = Time::time() + std::max(duration, 1e-4f);
    transform()->localRotation =
        glm::angleAxis(glm::radians(Random::Range(0.0f, 360.0f)), glm::vec3(0, 0, 1));
    SetVisible(true);
}

void MuzzleFlash::Update() {
    if (hideAt > 0.0f && Time::time() >= hideAt) {
        hideAt = 0.0f;
        SetVisible(false);
    }
}

void MuzzleFlash::SetVisible(bool on) {
    for (Renderer* r : gameObject()->GetComponentsInChildren<Renderer>(true)) r->enabled = on;
}

}  // namespace eng
