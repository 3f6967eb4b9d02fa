/*
 * Instantiates the gameplay root from its template unless the scene already has one; without a
 * template the mission cannot start.
 */
#include "core/LoadGame.h"

#include "engine/log/Log.h"

ENG_DESCRIBE(LoadGame) { d.Field("game", &LoadGame::game); }

void LoadGame::EnsureGameplayRoot() {
    if (eng::GameObject::FindWithTag("GamePlay")) return;
    if (!game) {
        eng::LogError("LoadGame: no gameplay root template set; the mission cannot start");
        return;
    }
    eng::Instantiate(game);
}
