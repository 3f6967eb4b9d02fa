#pragma once
// ParticleSystemRenderer: draws the particles of the ParticleSystem on the same object as
// camera-facing quads with its material. Switching it off hides the particles; they keep simulating.

#include "engine/render/Renderer.h"

namespace eng {

class ParticleSystem;

class ParticleSystemRenderer : public Renderer {
    ENG_COMPONENT(ParticleSystemRenderer);

    /// The system drawn: the first ParticleSystem on this object, or null.
    const ParticleSystem* system() const;

    RendererKind kind() const override { return RendererKind::Particles; }
    /// True while the system has particles alive.
    bool HasGeometry() const override;
};

}  // namespace eng
