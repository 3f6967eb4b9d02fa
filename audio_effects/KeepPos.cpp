/*
 * Resets only localPosition on each Update, leaving rotation and scale alone.
 */
#include "audio_effects/KeepPos.h"

ENG_DESCRIBE(KeepPos) {}

void KeepPos::Update() { transform()->localPosition = glm::vec3(0.0f); }
