#include "screens/StoreVesk.h"

#include "core/GameR.h"

ENG_DESCRIBE(StoreVesk) {}

void StoreVesk::ShowWeaponTab() {
    GameR::gameStateChanged = false;
    GameR::SetGameState(GameState::WEAPON);
}

void StoreVesk::ResetStatics() {
    storeScript.Reset();
    LScene = "map";
}
