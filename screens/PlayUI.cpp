#include "screens/PlayUI.h"

#include "core/GameR.h"
#include "player/PlayerRManager.h"
#include "sdk/Ads.h"

ENG_DESCRIBE(PlayUI) {
    d.Field("playUI", &PlayUI::playUI);
    d.Method("updatePlayData", &PlayUI::updatePlayData);
}

void PlayUI::Awake() {
    playUIScript = this;
    // Values changed in memory only (coins written through the property) give way to the store here.
    PlayerRManager::GetPlayer()->initPlayer();
    Ads::hideBanner();
    GameR::SetGameState(GameState::GAMEPLAY);
}

void PlayUI::ShowPlay(bool bShow) {
    shown = bShow;
    if (bShow) GameR::SetGameState(GameState::GAMEPLAY);
    if (eng::GameObject* panel = playUI.Get()) panel->SetActive(bShow);
    if (bShow) updatePlayData();
}

void PlayUI::updatePlayData() {}

void PlayUI::ResetStatics() {
    playUIScript.Reset();
    bReload = bJump = bCrouch = bZoom = false;
}
