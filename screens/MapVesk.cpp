/*
 * Takes the player from choosing a map to loading its mission. A map press stores the index in the
 * map manager and hands over to the store's level tab; the brief later builds the scene name from
 * that index. The load itself is the shared operation in GameR::async, so the brief starts one
 * only when none is pending and then follows it through the PROGRESS state. While that state
 * lasts, OnGUI moves the bar and button presses on the brief are ignored.
 */
#include "screens/MapVesk.h"

#include "core/AsyncSceneLoad.h"
#include "core/GameR.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UISlider.h"
#include "missions/BreakBombModeManager.h"
#include "missions/HostageRescueModeManager.h"
#include "missions/NumericalBreakBombModeManager.h"
#include "missions/NumericalHostageRescueModeManager.h"
#include "screens/HubSupport.h"
#include "screens/StoreVesk.h"

ENG_DESCRIBE(MapVesk) {
    d.Field("mapVesk", &MapVesk::mapVesk);
    d.Method("OnClick", &MapVesk::OnClick);
    d.Method("ShowMap", &MapVesk::ShowMap);
}

ENG_DESCRIBE(LevelInfoVesk) {
    d.Field("levelInfo", &LevelInfoVesk::levelInfo);
    d.Field("task", &LevelInfoVesk::task);
    d.Field("task2", &LevelInfoVesk::task2);
    d.Field("slider", &LevelInfoVesk::slider);
    d.Method("OnClick", &LevelInfoVesk::OnClick);
    d.Routine("LoadRoutine", &LevelInfoVesk::LoadRoutine);
}

// shared() is tested first, so before any load has been started the answer is false without asking
// the operation anything else.
bool SceneLoadPending() {
    const eng::AsyncOperation& op = GameR::async;
    return op.shared() && !op.failed() && !op.isDone();
}

// ---- Map picker --------------------------------------------------------------------------------

void MapVesk::Awake() {
    mapScript = this;
    if (eng::GameObject* o = mapVesk.Get()) o->SetActive(false);
}

void MapVesk::ShowMap() {
    if (StoreVesk* store = StoreVesk::storeScript.Get()) {
        store->ShowStoreOnly();
        store->ShowSelectedTab(0);
    }
    // Set after the store calls, so MAP is the state that stands whatever those calls leave
    // behind.
    GameR::SetGameState(GameState::MAP);
    if (eng::GameObject* o = mapVesk.Get()) o->SetActive(true);
}

void MapVesk::HideMap() {
    if (eng::GameObject* o = mapVesk.Get()) o->SetActive(false);
}

void MapVesk::OnClick(eng::GameObject* pressedObject) {
    eng::GameObject* pressed = hub::PressedObject(pressedObject);
    // Without a pressed object the name is empty and matches no button, but the press still
    // reaches MenuClick.
    const std::string name = pressed ? pressed->name : std::string();
    if (name == "Map1" || name == "Map2" || name == "Map3" || name == "Map4") {
        // No owned test here: the level tab shows the lock and its price.
        if (GameR::mapManager) GameR::mapManager->SetCurMapIndex(name.back() - '0');
        if (StoreVesk* store = StoreVesk::storeScript.Get()) store->ShowLevel(false);
        HideMap();
    }
    hub::MenuClick();
}

void MapVesk::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("mapScript", &mapScript); }

// ---- Mission brief -----------------------------------------------------------------------------

void LevelInfoVesk::Start() {
    levelInfoVesk = this;
    if (eng::GameObject* o = levelInfo.Get()) o->SetActive(false);
}

// Closing only hides the object: it neither stops a running load nor changes the game state, so
// the caller chooses the next screen. Opening in a mode other than the two below leaves both
// labels with their earlier text.
void LevelInfoVesk::ShowLevelInfo(bool bShow) {
    if (!bShow) {
        if (eng::GameObject* o = levelInfo.Get()) o->SetActive(false);
        return;
    }
    if (eng::UISlider* s = slider.Get()) s->gameObject()->SetActive(false);
    GameR::SetGameState(GameState::LEVELINFO);
    if (eng::GameObject* o = levelInfo.Get()) o->SetActive(true);
    const int mode = GameR::modeManager ? GameR::modeManager->curMode : -1;
    if (mode == GameMode::HostageRescue) {
        const int L = HostageRescueModeManager::curSelectLevel;
        if (eng::UILabel* l = task.Get())
            l->text = "Rescue Hostages:" +
                      std::to_string(NumericalHostageRescueModeManager::getNeedRescueHostageCount(L));
        if (eng::UILabel* l = task2.Get())
            l->text =
                "Kill Gangsters:" + std::to_string(NumericalHostageRescueModeManager::getGangstersCount(L));
    } else if (mode == GameMode::BreakBomb) {
        const int L = BreakBombModeManager::curSelectLevel;
        if (eng::UILabel* l = task.Get())
            l->text =
                "Defuse Bombs:" + std::to_string(NumericalBreakBombModeManager::getNeedBreakBombCount(L));
        if (eng::UILabel* l = task2.Get())
            l->text = "Kill Gangsters:" + std::to_string(NumericalBreakBombModeManager::getGangstersCount(L));
    }
    // Must come after LEVELINFO is set. A started load moves the state to PROGRESS, and setting
    // LEVELINFO later would stop OnGUI from moving the bar.
    StartLoad();
}

void LevelInfoVesk::StartLoad() {
    // At most one scene load at a time: a second start while one runs waits for it.
    if (SceneLoadPending()) return;
    GameR::SetSensitivityValue(GameR::sensitivityValue);
    GameR::SetSmoothSpeed(GameR::smoothSpeed);
    StartCoroutine("LoadRoutine");
    // Follows the coroutine start because it asks SceneLoadPending, which can answer for this load
    // only once Begin has run.
    ShowProgressUI();
}

eng::Routine LevelInfoVesk::LoadRoutine() {
    // Map index 2 gives "map2"; without a map manager the name falls back to "map1".
    LScene = "map" + std::to_string(GameR::mapManager ? GameR::mapManager->curMapIndex1 : 1);
    eng::Log("LevelInfoVesk.LScene:" + LScene);
    // A refused start ends the routine here, as there is no new operation to wait for.
    if (!AsyncSceneLoad::Begin(LScene)) co_return;
    co_await GameR::async;
}

void LevelInfoVesk::ShowProgressUI() {
    // The load has set PROGRESS already when it started; a failed start leaves the brief's state.
    if (SceneLoadPending()) GameR::SetGameState(GameState::PROGRESS);
    if (eng::UISlider* s = slider.Get()) {
        s->SetValue(0.0f);
        s->gameObject()->SetActive(true);
    }
}

void LevelInfoVesk::OnGUI() {
    if (GameR::gameState() != GameState::PROGRESS) return;
    eng::GameObject* o = levelInfo.Get();
    // PROGRESS alone is not enough, because the result screen uses the same state for its own
    // load; the brief must also be visible.
    if (!o || !o->activeInHierarchy()) return;
    const float shown = AsyncSceneLoad::Poll();
    if (eng::UISlider* s = slider.Get()) s->SetValue(shown);
}

void LevelInfoVesk::OnClick(eng::GameObject* pressedObject) {
    // During a load "CloseBtn" must not work: hiding the brief would make OnGUI return before it
    // polls.
    if (GameR::gameState() == GameState::PROGRESS) return;
    eng::GameObject* pressed = hub::PressedObject(pressedObject);
    const std::string name = pressed ? pressed->name : std::string();
    eng::Log("LevelInfoVesk: " + name);
    if (name == "PlayBtn") {
        // Opening the brief has already tried to load, so this press matters when that start
        // failed and the state is still LEVELINFO.
        StartLoad();
    } else if (name == "CloseBtn") {
        ShowLevelInfo(false);
        if (StoreVesk* store = StoreVesk::storeScript.Get()) store->ShowLevel(true);
    }
    hub::MenuClick();
}

void LevelInfoVesk::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("levelInfoVesk", &levelInfoVesk);
    f.Field("LScene", &LScene, std::string("map"));
}
