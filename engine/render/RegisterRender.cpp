/*
 * Passes the render component types to RegisterComponent in a single call.
 */
#include "engine/render/RegisterRender.h"

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MuzzleFlash.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/ScreenImage.h"

namespace eng {

void RegisterRenderComponents() {
    RegisterComponent<Camera>();
    // Renderer itself is not listed: it has pure virtual functions, so it cannot be instantiated.
    // MeshRenderer and ParticleSystemRenderer take in its fields through d.Base<Renderer>().
    RegisterComponent<MeshRenderer>();
    RegisterComponent<ParticleSystem>();
    RegisterComponent<ParticleSystemRenderer>();
    RegisterComponent<LineRenderer>();
    RegisterComponent<Light>();
    RegisterComponent<ScreenImage>();
    RegisterComponent<MuzzleFlash>();
}

}  // namespace eng
