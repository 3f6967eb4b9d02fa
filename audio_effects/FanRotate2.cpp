/*
 * Turns the object in fixed steps; 10 degrees per second adds 0.2 per 0.02 s.
 */
#include "audio_effects/FanRotate2.h"

ENG_DESCRIBE(FanRotate2) { d.Field("m_Speed", &FanRotate2::m_Speed); }

void FanRotate2::FixedUpdate() {
    transform()->Rotate(transform()->right(), m_Speed * eng::Time::deltaTime(), eng::Space::World);
}
