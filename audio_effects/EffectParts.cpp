/*
 * Runs three independent behaviours for effect objects. The particle scaling happens once at start
 * and multiplies the authored values in place. The billboard finds its camera at start, then
 * rebuilds its whole orientation each frame from the camera position and an accumulated angle. The
 * decal stamps its start time, then each frame checks its age and the state of its surface's
 * renderer separately, so it can be removed before it has begun to fade.
 */
#include "audio_effects/EffectParts.h"

#include <algorithm>
#include <glm/gtc/quaternion.hpp>

#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Renderer.h"
#include "screens/AdjustGui.h"

ENG_DESCRIBE(EffectAdapte) {}

ENG_DESCRIBE(BBFull) {
    d.Field("Camera_", &BBFull::Camera_);
    d.Field("Rot", &BBFull::Rot);
    d.Field("RotSpeed", &BBFull::RotSpeed);
    d.Field("animPlayed", &BBFull::animPlayed);
}

ENG_DESCRIBE(FadeOutDecals) {
    d.Field("startTime", &FadeOutDecals::startTime);
    d.Field("markDuration", &FadeOutDecals::markDuration);
    d.Field("hitMesh", &FadeOutDecals::hitMesh);
}

namespace {
constexpr float kDesignWidth = 800.0f;  // the particle sizes are authored for this screen width
}  // namespace

void EffectAdapte::Start() {
    auto* ps = gameObject()->GetComponent<eng::ParticleSystem>();
    if (!ps) {
        eng::LogWarning("EffectAdapte on \"" + gameObject()->name + "\": no particle system to scale");
        return;
    }
    const float f = kDesignWidth * std::min(AdjustGui::xScale, AdjustGui::yScale);
    ps->startSize *= f;
    ps->startSpeed *= f;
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
    // The angle is accumulated because LookAt discards last frame's spin. Multiplying on the right
    // applies the roll in the object's own axes, after it faces the camera; swapping the factors
    // would roll about the world's z axis.
    Rot += RotSpeed * eng::Time::deltaTime();
    transform()->LookAt(cam->transform()->position());
    transform()->SetRotation(transform()->rotation() * eng::EulerToQuat({0.0f, 0.0f, Rot}));
}

void FadeOutDecals::Start() { startTime = eng::Time::time(); }

void FadeOutDecals::Update() {
    // Started at 5 s with a duration of 10, the decal fades once game time passes 15 s.
    if (startTime + static_cast<float>(markDuration) < eng::Time::time()) {
        if (auto* r = gameObject()->GetComponent<eng::Renderer>()) {
            eng::Material* m = r->material();
            glm::vec4 c = m->color();
            c.a -= eng::Time::deltaTime();  // not clamped: it keeps falling once invisible
            m->SetColor(c);
        }
    }
    // An empty reference means no surface to follow, so the decal stays.
    const eng::Renderer* surface = hitMesh.Get();
    if (!surface || surface->enabled) return;
    eng::Transform* parent = transform()->parent();
    if (!parent) {
        // A decal placed at the root has no surface object to go with; it stays rather than
        // removing itself in place of the surface.
        if (!rootLogged)
            eng::LogWarning("FadeOutDecals on \"" + gameObject()->name + "\": no parent to remove");
        // This branch is reached again every frame while the surface is off, so the flag keeps the
        // warning to one.
        rootLogged = true;
        return;
    }
    eng::Destroy(parent->gameObject());
}
