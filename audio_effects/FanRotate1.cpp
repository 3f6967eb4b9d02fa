#include "audio_effects/FanRotate1.h"

ENG_DESCRIBE(FanRotate1) {
    d.Field("m_Speed", &FanRotate1::m_Speed);
    d.Field("factor", &FanRotate1::factor);
}

// Fans of one level start at different speeds so they do not turn in step.
void FanRotate1::OnEnable() { m_Speed = eng::Random::Range(1.0f, 2.0f) * factor; }

void FanRotate1::FixedUpdate() {
    transform()->Rotate(transform()->forward(), m_Speed * eng::Time::deltaTime(), eng::Space::World);
}
