/*
 * Computes two scrolling wave offsets and their matrices from game time on each update and writes
 * them to the renderer's shared material.
 */
#include "audio_effects/WaterSimple.h"

#include <cmath>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

ENG_DESCRIBE(WaterSimple) {}

void WaterSimple::Update() {
    auto* r = gameObject()->GetComponent<eng::Renderer>();
    const eng::MaterialPtr m = r ? r->sharedMaterial() : nullptr;
    if (!m) return;
    const glm::vec4 waveSpeed = m->GetVector("WaveSpeed");
    const float s = m->GetFloat("_WaveScale");
    if (s == 0.0f) return;  // a material without a wave scale has no waves to move
    const float t = eng::Time::time() / 20.0f;
    glm::vec4 offset = waveSpeed * s * t;
    // Keeps only the fraction: speed 10, scale 0.5 and 30 s give 7.5, stored as 0.5; -0.25 becomes
    // 0.75.
    for (int i = 0; i < 4; ++i) offset[i] -= std::floor(offset[i]);
    m->SetVector("_WaveOffset", offset);
    // The zero check above keeps these divisions finite.
    const glm::vec3 scale(1.0f / s, 1.0f / s, 1.0f);
    const glm::mat4 wave = glm::scale(glm::translate(glm::mat4(1.0f), {offset.x, offset.y, 0.0f}), scale);
    const glm::mat4 wave2 =
        glm::scale(glm::translate(glm::mat4(1.0f), {offset.z, offset.w, 0.0f}), scale * 0.45f);
    m->SetMatrix("_WaveMatrix", wave);
    m->SetMatrix("_WaveMatrix2", wave2);
}
