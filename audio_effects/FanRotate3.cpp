/*
 * Spins the object about its current up axis, scaled by step time.
 */
#include "audio_effects/FanRotate3.h"

ENG_DESCRIBE(FanRotate3) { d.Field("m_Speed", &FanRotate3::m_Speed); }

void FanRotate3::FixedUpdate() {
    transform()->Rotate(transform()->up(), m_Speed * eng::Time::deltaTime(), eng::Space::World);
}
