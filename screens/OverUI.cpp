#include "screens/OverUI.h"

#include <string>

#include "core/GameR.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "screens/PlayUI.h"

ENG_DESCRIBE(OverUI) {}

void OverUI::ShowGameOver(int reason) {
    lastReason = reason;
    const bool win = GameR::gameManager && GameR::gameManager->bWin;
    eng::Log(std::string("OverUI: ") + (win ? "YOU WIN!" : reason == 1 ? "TIME UP" : "YOU FAIL"));
    GameR::SetGameState(GameState::QGAMEOVER);
    if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->ShowPlay(false);
}

void OverUI::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("overUIScript", &overUIScript);
    f.Field("lastReason", &lastReason, -1);
}
