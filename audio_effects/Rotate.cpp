/*
 * Turns its object about the y axis by adding a frame-time step to a stored angle.
 */
#include "audio_effects/Rotate.h"

ENG_DESCRIBE(Rotate) { d.Field("angle", &Rotate::angle); }

namespace {
constexpr float kYawPerSecond = 100.0f;
}

void Rotate::Start() { angle = transform()->eulerAngles(); }

void Rotate::Update() {
    angle.y += kYawPerSecond * eng::Time::deltaTime();
    transform()->SetEulerAngles(angle);
}
