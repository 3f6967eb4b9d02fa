/*
 * Looks up the particle system on its own object at each query, keeping no pointer, and has
 * geometry while that system has live particles.
 */
#include "engine/render/ParticleSystemRenderer.h"

#include "engine/render/ParticleSystem.h"
#include "engine/scene/GameObject.h"

namespace eng {

ENG_DESCRIBE(ParticleSystemRenderer) { d.Base<Renderer>(); }

const ParticleSystem* ParticleSystemRenderer::system() const { return GetComponent<ParticleSystem>(); }

bool ParticleSystemRenderer::HasGeometry() const {
    const ParticleSystem* ps = system();
    return ps && ps->particleCount() > 0;
}

}  // namespace eng
