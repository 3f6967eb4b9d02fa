/*
 * Ends a bomb in one of two ways: a defuse message marks it and has the manager recount, or a lost
 * mission makes it explode. Both paths finish by destroying the bomb's object.
 */
#include "missions/BreakBomb.h"

#include "audio_effects/GameSoundResPlayR.h"
#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "missions/BreakBombModeManager.h"

ENG_DESCRIBE(BreakBomb) {
    d.Field("bBreaked", &BreakBomb::bBreaked);
    d.Field("explosionEffect", &BreakBomb::explosionEffect);
    d.Field("bDestroy", &BreakBomb::bDestroy);
    d.Message("Breaked", &BreakBomb::Breaked);
}

void BreakBomb::Breaked() {
    if (bBreaked) return;
    // The manager counts by reading this mark, so it must be set before CheckBreakBombs runs.
    bBreaked = true;
    if (BreakBombModeManager* manager = BreakBombModeManager::breakBombModeManager.Get())
        manager->CheckBreakBombs();
    if (GameSoundResPlayR* sounds = GameSoundResPlayR::gameSoundResPlayR.Get()) sounds->PlayGoodOne();
    eng::Destroy(gameObject());
}

void BreakBomb::Update() {
    const GameManagerR* game = GameR::gameManager.get();
    if (!game || !game->bGameOver || game->bWin || bDestroy) return;
    if (explosionEffect) eng::Instantiate(explosionEffect, transform()->position(), glm::quat(1, 0, 0, 0));
    bDestroy = true;
    eng::Destroy(gameObject());
}
