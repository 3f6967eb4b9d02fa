/*
 * Turns a prop by a frame-time step in each update while `rotating` is set; the mouse message
 * toggles that flag and flips the sign in `dir`.
 */
#include "audio_effects/AutoRotateObject.h"

#include "engine/anim/Animation.h"

ENG_DESCRIBE(AutoRotateObject) {
    d.Field("dir", &AutoRotateObject::dir);
    d.Field("rotating", &AutoRotateObject::rotating);
    d.Field("speed", &AutoRotateObject::speed);
    d.Message("OnMouseDown", &AutoRotateObject::OnMouseDown);
}

namespace {
constexpr float kDegreesPerSecond = 60.0f;
constexpr const char* kIdleClip = "idle1";
}  // namespace

void AutoRotateObject::Start() {
    if (auto* animation = GetComponent<eng::Animation>()) {
        if (eng::AnimationState* idle = animation->GetState(kIdleClip)) {
            idle->wrapMode = eng::WrapMode::Loop;
            animation->Play(kIdleClip);
        }
    }
    speed += eng::Random::Range(-10.0f, 10.0f);
    rotating = true;
}

void AutoRotateObject::Update() {
    if (!rotating) return;
    // Scaling by the frame time keeps the rate independent of the frame rate: a frame of 0.02 s
    // turns 1.2 degrees.
    transform()->Rotate(transform()->up(),
                        kDegreesPerSecond * eng::Time::deltaTime() * static_cast<float>(dir),
                        eng::Space::World);
}

void AutoRotateObject::OnMouseDown() {
    rotating = !rotating;
    // The sign flips on the restart alone, so a stop leaves `dir` as it was.
    if (rotating) dir = -dir;
}
