#include "screens/BtnClick.h"

#include "core/GameR.h"
#include "engine/scene/ClassFields.h"
#include "screens/PlayUI.h"

void BtnClick::OnClick(const std::string& name) {
    if (GameR::gameState() == GameState::PROGRESS) return;
    btnname = name;
    // The other screens' responses come with the screens themselves.
    if (GameR::gameState() == GameState::GAMEPLAY)
        if (PlayUI* hud = PlayUI::playUIScript.Get()) hud->PlayBtnResponse();
}

void BtnClick::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("btnname", &btnname, std::string()); }
