#include "player/PlayerRManager.h"

PlayerR* PlayerRManager::GetPlayer() {
    if (!player) player = std::make_unique<PlayerR>();
    return player.get();
}

void PlayerRManager::ResetStatics() {
    player.reset();
    armObj = nullptr;
    sightObject = nullptr;
}
