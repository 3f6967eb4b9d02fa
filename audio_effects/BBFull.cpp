/*
 * Aims its object at a camera in each frame and then rolls it by the accumulated angle `Rot`. The
 * camera is searched for in Start alone, so one that appears later is not picked up.
 */
#include "audio_effects/BBFull.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Camera.h"

ENG_DESCRIBE(BBFull) {
    d.Field("Camera_", &BBFull::Camera_);
    d.Field("Rot", &BBFull::Rot);
    d.Field("RotSpeed", &BBFull::RotSpeed);
    d.Field("animPlayed", &BBFull::animPlayed);
}

void BBFull::Start() {
    if (!Camera_) {
        for (eng::Camera* c : eng::Camera::allCameras())
            if (c->gameObject()->name == "MainCamera") Camera_ = c;
    }
    const eng::Camera* cam = Camera_.Get();
    if (!cam) return;
    transform()->LookAt(cam->transform()->position());
    transform()->SetRotation(transform()->rotation() * eng::EulerToQuat({0.0f, Rot, 0.0f}));
}

void BBFull::Update() {
    const eng::Camera* cam = Camera_.Get();
    if (!cam) return;
    Rot += RotSpeed * eng::Time::deltaTime();
    transform()->LookAt(cam->transform()->position());
    // LookAt replaces the rotation and drops the earlier roll, so the whole angle is applied, not
    // this frame's step.
    transform()->SetRotation(transform()->rotation() * eng::EulerToQuat({0.0f, 0.0f, Rot}));
}
