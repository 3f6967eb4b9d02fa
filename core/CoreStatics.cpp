#include "core/CoreStatics.h"

#include "core/GameManagerInterface.h"
#include "core/GameR.h"
#include "player/PlayerRManager.h"
#include "screens/CommonUI.h"
#include "screens/ShowMessage.h"

void ResetCoreStatics() {
    // The profile goes first: nothing in the managers refers to it, but it validates against them.
    PlayerRManager::ResetStatics();
    GameR::ResetStatics();
    GameManagerInterface::ResetStatics();
    ShowMessage::ResetStatics();
    CommonUI::ResetStatics();
}
