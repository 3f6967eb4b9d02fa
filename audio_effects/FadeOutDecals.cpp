#include "audio_effects/FadeOutDecals.h"

#include "engine/log/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

ENG_DESCRIBE(FadeOutDecals) {
    d.Field("startTime", &FadeOutDecals::startTime);
    d.Field("markDuration", &FadeOutDecals::markDuration);
    d.Field("hitMesh", &FadeOutDecals::hitMesh);
}

void FadeOutDecals::Start() { startTime = eng::Time::time(); }

void FadeOutDecals::Update() {
    if (startTime + static_cast<float>(markDuration) < eng::Time::time()) {
        if (auto* r = gameObject()->GetComponent<eng::Renderer>()) {
            eng::Material* m = r->material();
            glm::vec4 c = m->color();
            c.a -= eng::Time::deltaTime();  // not clamped: it keeps falling once invisible
            m->SetColor(c);
        }
    }
    const eng::Renderer* surface = hitMesh.Get();
    if (!surface || surface->enabled) return;
    eng::Transform* parent = transform()->parent();
    if (!parent) {
        // A decal placed at the root has no surface object to go with; it stays rather than
        // removing itself in place of the surface.
        if (!rootLogged)
            eng::LogWarning("FadeOutDecals on \"" + gameObject()->name + "\": no parent to remove");
        rootLogged = true;
        return;
    }
    eng::Destroy(parent->gameObject());
}
