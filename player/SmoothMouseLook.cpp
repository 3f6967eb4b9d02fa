#include "player/SmoothMouseLook.h"

#include "core/GameManagerR.h"
#include "core/GameR.h"

ENG_DESCRIBE(SmoothMouseLook) {}

void SmoothMouseLook::Awake() {
    if (GameR::gameManager) GameR::gameManager->SetPlayerPosition();
}
