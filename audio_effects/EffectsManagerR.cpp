#include "audio_effects/EffectsManagerR.h"

#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "core/GameResR.h"
#include "core/ModeTable.h"

ENG_DESCRIBE(EffectsManagerR) {
    d.Message("PlayHitWallEffect", &EffectsManagerR::PlayHitWallEffect);
    d.Message("PlayBloodOutEffect", &EffectsManagerR::PlayBloodOutEffect);
    d.Message("PlayZombieDieExplosion", &EffectsManagerR::PlayZombieDieExplosion);
}

namespace {
glm::quat MainCameraRotation() {
    const eng::GameObject* camera = eng::GameObject::Find("MainCamera");
    return camera ? camera->transform()->rotation() : glm::quat(1.0f, 0.0f, 0.0f, 0.0f);
}
}  // namespace

void EffectsManagerR::SpawnAt(const eng::TemplateRef& effect, const glm::vec3& point) {
    if (!effect) return;  // content without the template: no effect, nothing else changes
    eng::Instantiate(effect, point, MainCameraRotation());
}

void EffectsManagerR::PlayHitWallEffect(const glm::vec3& point) {
    const float now = eng::Time::time();
    if (now - preHitWallEffect <= kMinGapSeconds) return;
    const GameResR* res = GamePlayR::gameRes.Get();
    if (res) SpawnAt(res->hitWallEffect, point);
    preHitWallEffect = now;
}

void EffectsManagerR::PlayBloodOutEffect(const glm::vec3& point) {
    const float now = eng::Time::time();
    if (now - prebloodOutEffect <= kMinGapSeconds) return;
    const GameResR* res = GamePlayR::gameRes.Get();
    const ModeRow* mode = ModeTable::Current();
    const bool green = mode && mode->greenBlood;
    if (res) SpawnAt(green ? res->bloodOutEffectGreen : res->bloodOutEffectRed, point);
    prebloodOutEffect = now;
}

void EffectsManagerR::PlayZombieDieExplosion(const glm::vec3& point) {
    if (const GameResR* res = GamePlayR::gameRes.Get()) SpawnAt(res->zombieDieExplosion, point);
}
