/*
 * Turns effect requests into template copies placed in the scene. The wall-hit and blood paths
 * first test their own last-played time, then take a template from the shared resource holder and
 * pass it to SpawnAt, which adds the view rotation. The death explosion goes straight to that
 * step. Fire works differently: it moves and replays one existing object instead of making a copy.
 */
#include "audio_effects/EffectsManagerR.h"

#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "core/GameResR.h"
#include "core/ModeTable.h"
#include "engine/log/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "player/PlayerWeapons.h"

ENG_DESCRIBE(EffectsManagerR) {
    d.Message("PlayHitWallEffect", &EffectsManagerR::PlayHitWallEffect);
    d.Message("PlayBloodOutEffect", &EffectsManagerR::PlayBloodOutEffect);
    d.Message("PlayZombieDieExplosion", &EffectsManagerR::PlayZombieDieExplosion);
}

namespace {
/// The main camera's rotation, so flat effects face the viewer; unturned, with a log line, without one.
glm::quat MainCameraRotation() {
    if (const eng::Camera* camera = PlayerWeapons::FindMainCamera()) return camera->transform()->rotation();
    eng::LogWarning("EffectsManagerR: no main camera, the effect is not turned to the view");
    return glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}
}  // namespace

void EffectsManagerR::SpawnAt(const eng::TemplateRef& effect, const glm::vec3& point) {
    if (!effect) return;  // content without the template: no effect, nothing else changes
    eng::Instantiate(effect, point, MainCameraRotation());
}

void EffectsManagerR::PlayHitWallEffect(const glm::vec3& point) {
    const float now = eng::Time::time();
    // After a hit at 5.0 s, one at 5.1 is dropped and one at 5.3 spawns. A dropped call leaves the
    // clock alone, so steady fire still shows effects.
    if (now - preHitWallEffect <= kMinGapSeconds) return;
    const GameResR* res = GamePlayR::gameRes.Get();
    if (res) SpawnAt(res->hitWallEffect, point);
    // The clock advances even when there is no resource holder.
    preHitWallEffect = now;
}

void EffectsManagerR::PlayBloodOutEffect(const glm::vec3& point) {
    const float now = eng::Time::time();
    if (now - prebloodOutEffect <= kMinGapSeconds) return;
    const GameResR* res = GamePlayR::gameRes.Get();
    const ModeRow* mode = ModeTable::Current();
    // Without a current mode row the blood is red.
    const bool green = mode && mode->greenBlood;
    if (res) SpawnAt(green ? res->bloodOutEffectGreen : res->bloodOutEffectRed, point);
    prebloodOutEffect = now;
}

void EffectsManagerR::PlayZombieDieExplosion(const glm::vec3& point) {
    if (const GameResR* res = GamePlayR::gameRes.Get()) SpawnAt(res->zombieDieExplosion, point);
}

void EffectsManagerR::PlayFireEffect(eng::Transform* at) {
    const GameResR* res = GamePlayR::gameRes.Get();
    eng::GameObject* fire = res ? res->fireEffect.Get() : nullptr;
    // As the object is shared, a new call takes the fire away from its previous place.
    if (!fire || !at) return;
    fire->transform()->SetPosition(at->position());
    fire->transform()->SetRotation(at->rotation());
    if (auto* ps = fire->GetComponent<eng::ParticleSystem>()) ps->Play();
}
