/*
 * Puts a mission's global state in place before each test and takes it down afterwards. SetUp
 * replaces the managers in GameR, enters play and restores full health; the factories then make
 * widgets on fresh objects. Mission links the fixture's own level and start time into the counters
 * and answers the screens' queries from them, so later changes to the counters are seen at the
 * next query.
 */
#include "MissionOverlaySupport.h"

#include "core/GameManagerR.h"
#include "core/GameR.h"
#include "core/ModeManagerR.h"
#include "core/PropManagerR.h"
#include "core/WeaponManagerR.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Scene.h"
#include "engine/store/KeyValueStore.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "player/FireBtnClick.h"
#include "player/PlayerRManager.h"

namespace screenstest {

void MissionOverlayTest::SetUp() {
    ScreensTest::SetUp();
    eng::SetDataDir(GAME_DATA_DIR);
    eng::Store().Close();
    GameR::weaponManager = std::make_unique<WeaponManagerR>();
    GameR::propManager = std::make_unique<PropManagerR>();
    GameR::modeManager = std::make_unique<ModeManagerR>();
    GameR::gameManager = std::make_unique<GameManagerR>();
    GameR::SetGameState(GameState::GAMEPLAY);
    PlayerRManager::GetPlayer()->blood = 100.0f;
}

void MissionOverlayTest::TearDown() {
    // The source holds a pointer to this fixture, so it must be removed before the fixture is
    // destroyed.
    ModeCountersTestSource() = nullptr;
    FireBtnClick::bPressedFireBtn = false;
    ScreensTest::TearDown();
    eng::Store().Close();
}

eng::GameObject* MissionOverlayTest::Object(const std::string& name, bool active) {
    eng::GameObject* o = eng::GameObject::Create(name);
    o->SetActive(active);
    return o;
}

eng::UILabel* MissionOverlayTest::Label(const std::string& name) {
    eng::GameObject* row = eng::GameObject::Create(name + "Row");
    eng::GameObject* o = eng::GameObject::Create(name);
    o->transform()->SetParent(row->transform(), false);
    return o->AddComponent<eng::UILabel>();
}

eng::UISprite* MissionOverlayTest::Sprite(const std::string& name) {
    return eng::GameObject::Create(name)->AddComponent<eng::UISprite>();
}

eng::UISlider* MissionOverlayTest::Bar(const std::string& name) {
    eng::GameObject* o = eng::GameObject::Create(name);
    auto* bar = o->AddComponent<eng::UISlider>();
    bar->foreground = o->AddComponent<eng::UISprite>();
    return bar;
}

void MissionOverlayTest::Mission(int mode) {
    GameR::modeManager->curMode = mode;
    counters.level = &level;
    counters.playTime = &playTime;
    // The counters are copied at each query, not here, and the mode asked for is ignored.
    ModeCountersTestSource() = [this](int) -> std::optional<ModeCounters> { return counters; };
}

}  // namespace screenstest
