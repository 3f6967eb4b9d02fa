/*
 * Runs the older menu screens: mode and map pickers, zombie level grid and brief, load progress,
 * settings and service panel. A screen's Awake stores it in its static Ref, finds its nodes by
 * path and hides the panel. Showing a screen usually also sets the game state, and that state
 * decides which response method gets the next press. Screens open each other through the static
 * Refs, so a call to one that is not loaded does nothing. BindClassicScreenOps ties the operation
 * names used by the router to these methods.
 */
#include "screens/ClassicScreens.h"

#include <algorithm>

#include "core/AsyncSceneLoad.h"
#include "core/GameR.h"
#include "core/GameStringR.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINodes.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITweener.h"
#include "missions/NumericalZombieModeManager.h"
#include "missions/ZombieQModeManager.h"
#include "screens/Armory.h"
#include "screens/BtnClick.h"
#include "screens/CommonUI.h"
#include "screens/HubSupport.h"
#include "screens/ScreenOps.h"
#include "screens/UpgradePopups.h"
#include "screens/WeaponOffers.h"

ENG_DESCRIBE(ModeUI) {}
// ShowMapSelf starts and stops the routine by the string "Wipe", so the name registered here has
// to stay the same as the one used there.
ENG_DESCRIBE(MapUI) { d.Routine("Wipe", &MapUI::Wipe); }
ENG_DESCRIBE(MapTween) {
    d.Field("map", &MapTween::map);
    d.Method("MapChange1", &MapTween::MapChange1);
    d.Method("MapChange2", &MapTween::MapChange2);
    d.Method("MapChange3", &MapTween::MapChange3);
    d.Method("MapChange4", &MapTween::MapChange4);
    d.Method("MapChange5", &MapTween::MapChange5);
}
ENG_DESCRIBE(LevelUI) {}
ENG_DESCRIBE(LevelInfoUI) {}
ENG_DESCRIBE(ProgressUI) {}
ENG_DESCRIBE(SettingUI) {}
ENG_DESCRIBE(KeFu) {}
ENG_DESCRIBE(GCountAndAiUI) {}

namespace {

using hub::Node;
using hub::Object;
using hub::SetText;
using hub::Show;

// Without a mode manager the result is -1, which fails the range check in ShowSelecteds, so no
// mode is marked.
int CurMode() { return GameR::modeManager ? GameR::modeManager->curMode : -1; }
// Counts from 1, and falls back to the first map without a map manager. Callers that need an index
// from 0, such as the star lookup in ShowMapsInfo, subtract 1.
int CurMap() { return GameR::mapManager ? GameR::mapManager->curMapIndex1 : 1; }
int ZombieLevel() { return GameR::modeManager ? GameR::modeManager->zombieModeLevel() : 1; }
/// Restarts a scale tween from its beginning and plays it forward.
void Replay(const eng::Ref<eng::TweenScale>& t) {
    if (eng::TweenScale* tween = t.Get()) {
        tween->ResetToBeginning();
        tween->PlayForward();
    }
}

}  // namespace

// ---- Mode picker -------------------------------------------------------------------------------

void ModeUI::Awake() {
    modeUIScript = this;
    modeUI = Object(gameObject(), "Panel");
    // The order matters: ShowSelecteds uses the current mode number as the index into this array,
    // so the entries have to follow the GameMode values.
    selecteds = {Object(gameObject(), "Panel/competivebtn/Selected"),
                 Object(gameObject(), "Panel/zombiebtn/Selected"),
                 Object(gameObject(), "Panel/elitebtn/Selected")};
    Show(modeUI, false);
    // The state can already be MODE when this component wakes. The panel is hidden first and then
    // opened again through ShowMode, which also sets the marks.
    if (GameR::gameState() == GameState::MODE) ShowMode(true);
}

// Hiding leaves the game state as it is, so whoever hides the picker has to open a screen that
// sets the next state.
void ModeUI::ShowMode(bool b) {
    Show(modeUI, b);
    if (!b) return;
    GameR::SetGameState(GameState::MODE);
    ShowSelecteds();
}

void ModeUI::ShowSelecteds() {
    for (auto& s : selecteds) Show(s, false);
    const int mode = CurMode();
    if (mode >= 0 && mode < static_cast<int>(selecteds.size())) Show(selecteds[mode], true);
}

void ModeUI::ModeBtnResponse() {
    const std::string& name = BtnClick::btnname;
    if (name == "competivebtn" || name == "elitebtn" || name == "zombiebtn") {
        const int mode = name == "competivebtn" ? GameMode::CompetitiveMode
                         : name == "elitebtn"   ? GameMode::EliteMode
                                                : GameMode::ZombieMode;
        if (GameR::modeManager) GameR::modeManager->setCurMode(mode);
        if (mode == GameMode::CompetitiveMode)
            if (GCountAndAiUI* popup = GCountAndAiUI::gCountAndAiUI.Get()) popup->ShowQAiCountSetting(true);
        // Comes after setCurMode, because the marks are drawn from the manager's mode and not from
        // the pressed name.
        ShowSelecteds();
    } else if (name == "BeginButtom") {
        ShowMode(false);
        if (AESWComm* armory = AESWComm::aeswComm.Get()) armory->ShowAESWComm(true);
        if (CommonUI* bar = CommonUI::commonUIScript.Get()) bar->UpdateCommon();
    }
}

void ModeUI::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("modeUIScript", &modeUIScript); }

// ---- Map picker --------------------------------------------------------------------------------

void MapUI::Awake() {
    mapScript = this;
    mapUI = Object(gameObject(), "Panel");
    map = Node<eng::UISprite>(gameObject(), "Panel/Map");
    unLockDesc = Node<eng::UILabel>(gameObject(), "Panel/LockDesc/Text");
    Show(mapUI, false);
}

void MapUI::OnDestroy() {
    // Clears the static Ref just when it still points here. If another MapUI has woken in the
    // meantime, its Awake has replaced the Ref, and clearing it would cut off the live picker.
    if (mapScript.Get() == this) mapScript = nullptr;
    eng::Log("Map UI Destroy");
}

void MapUI::ShowMap(bool b) {
    if (!b) {
        Show(mapUI, false);
        return;
    }
    // The current map goes back to 1 while mapIndex keeps the last picture viewed. With mapIndex 3
    // and map 3 locked, the picker shows picture 3 with its lock text, and map 1 is the one
    // selected. If map 3 is active, ShowMapSelf selects it again.
    if (GameR::mapManager) GameR::mapManager->SetCurMapIndex(1);
    Show(mapUI, true);
    GameR::SetGameState(GameState::MAP);
    bPress = true;
    bChange = true;
    ShowMapSelf();
}

// Shows the map numbered mapIndex and starts the wipe to its picture. The caller sets bChange and
// bPress beforehand; without bChange the wipe would have nothing to close.
void MapUI::ShowMapSelf() {
    mapName = "map" + std::to_string(mapIndex);
    // mapIndex counts from 1 and this lookup from 0, so picture "map3" belongs to index 2. An
    // unknown index gives null and is treated as locked, but the price text then stays as it was.
    const MapR* m = GameR::mapManager ? GameR::mapManager->GetMapByIndex(mapIndex - 1) : nullptr;
    eng::GameObject* desc = unLockDesc ? unLockDesc->transform()->parent()->gameObject() : nullptr;
    if (m && m->isActive()) {
        if (desc) desc->SetActive(false);
        // Reached for an active map alone. Viewing a locked map 3 while map 2 is current leaves
        // map 2 selected.
        GameR::mapManager->SetCurMapIndex(mapIndex);
    } else {
        if (desc) desc->SetActive(true);
        if (m) SetText(unLockDesc, "Locked: " + std::to_string(m->getPrice()) + " coins");
    }
    eng::Log("GameR.mapManager.SetCurMapIndex:" + std::to_string(CurMap()));
    // Stops a running wipe before starting another, since two routines would both step the same
    // fill amount and the same speed.
    StopCoroutine("Wipe");
    StartCoroutine("Wipe");
}

// One step of the wipe. While closing, the fill shrinks by a growing amount; once nearly empty,
// the picture is swapped out of sight and the opening begins in the same step, with the amount
// shrinking again.
void MapUI::WipeStep() {
    eng::UISprite* sprite = map.Get();
    if (!sprite) {
        // With no sprite the fill could not reach either end. Clearing all three flags lets the
        // routine finish and lets MapBtnResponse accept presses again.
        bChange = bOpen = bPress = false;
        return;
    }
    if (bChange) {
        sprite->SetFillAmount(sprite->fillAmount - a);
        a += 0.01f;
        if (sprite->fillAmount < 0.02f) {
            sprite->spriteName = mapName;
            bChange = false;
            bOpen = true;
        }
    }
    if (bOpen) {
        sprite->SetFillAmount(sprite->fillAmount + a);
        a -= 0.01f;
        // The opening ends on exactly 1.0, so it depends on SetFillAmount bringing the fill to
        // that value. Clearing bPress here is what frees the map buttons.
        if (sprite->fillAmount == 1.0f) bOpen = bPress = false;
    }
}

// Steps at least once and pauses 0.05 seconds after each step, so the speed follows the clock and
// not the frame rate. It ends when neither half of the wipe is active.
eng::Routine MapUI::Wipe() {
    do {
        WipeStep();
        co_await eng::WaitForSeconds(0.05f);
    } while (bChange || bOpen);
}

void MapUI::StartGame() {
    if (UpgradeTjUI* popup = UpgradeTjUI::upgradeTjUIScript.Get()) popup->ShowUpgradeTj(true);
}

void MapUI::MapBtnResponse() {
    const std::string& name = BtnClick::btnname;
    if (name.size() > 3 && name.ends_with("Map")) {
        if (bPress) return;  // a wipe is running
        // The number is what stands before "Map": "12Map" gives 12. The length check keeps out a
        // bare "Map", and a prefix that is not a whole number is ignored.
        const auto n = hub::ParseWhole(std::string_view(name).substr(0, name.size() - 3));
        if (!n) return;
        mapIndex = *n;
        bPress = true;
        bChange = true;
        ShowMapSelf();
    } else if (name == "BackBtn") {
        Show(mapUI, false);
        if (RecommandEquiped* r = RecommandEquiped::recommandEquipedScript.Get())
            r->ShowRecommandEquiped(true);
    }
}

void MapUI::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("mapScript", &mapScript);
    f.Field("mapIndex", &mapIndex, 1);
    f.Field("activeMapIndex", &activeMapIndex, 1);
}

// bPress has the opposite sense to the one in MapUI: here true means that a change may start. A
// request during a running change is dropped, not queued. Resetting the step to 0.01 gives each
// change the same start.
void MapTween::Change(const std::string& name) {
    if (!bPress) return;
    bChange = true;
    bPress = false;
    mapName = name;
    a = 0.01f;
}

void MapTween::Update() {
    eng::UISprite* sprite = map.Get();
    if (!sprite) return;
    if (bChange) {
        sprite->SetFillAmount(sprite->fillAmount - a);
        // The steps grow by 0.01, so from a full sprite 13 frames take away 0.01 + 0.02 + ... +
        // 0.13 = 0.91. The fourteenth takes 0.14 from the remaining 0.09, which falls below the
        // limit and triggers the swap. There is one step per frame, so the duration depends on the
        // frame rate.
        a += 0.01f;
        if (sprite->fillAmount < 0.01f) {
            sprite->spriteName = mapName;
            bChange = false;
            bOpen = true;
        }
    }
    if (bOpen) {
        sprite->SetFillAmount(sprite->fillAmount + a);
        a -= 0.01f;
        if (sprite->fillAmount == 1.0f) {
            bOpen = false;
            bPress = true;
        }
    }
}

// ---- Zombie level grid -------------------------------------------------------------------------

void LevelUI::Awake() {
    levelUIScript = this;
    levelUI = Object(gameObject(), "Panel");
    mapSprite = Object(gameObject(), "Panel/Pages/Grid/MapSprite");
    selected = Object(gameObject(), "Panel/Selected");
    Show(levelUI, false);
}

void LevelUI::ShowLevel(bool b) {
    if (!b) {
        Show(levelUI, false);
        return;
    }
    Show(levelUI, true);
    GameR::SetGameState(GameState::LEVEL);
    CreateMap();
    ShowMapsInfo();
}

void LevelUI::CreateMap() {
    ClearMaps();
    const int z = ZombieLevel();
    eng::Log("GameR.modeManager.zombieModeLevel:" + std::to_string(z));
    // Rounds up: one level beyond a full page gives two pages, exactly one full page gives one,
    // and level 0 gives none. The last page can therefore hold cells beyond the reached level,
    // which ShowMapsInfo draws as locked.
    const int pages = z / kLevelsPerPage + (z % kLevelsPerPage != 0 ? 1 : 0);
    eng::GameObject* page = mapSprite.Get();
    if (!page) return;
    // The content's own page serves as the template for the clones and is hidden, so it does not
    // appear as a page itself.
    page->SetActive(false);
    for (int p = 0; p < pages; ++p)
        mapsArray.emplace_back(eng::CloneTemplate(page, std::to_string(p) + "MapSprite", {0.0f, 0.0f}));
    if (eng::UIGrid* grid = page->transform()->parent()->gameObject()->GetComponent<eng::UIGrid>())
        grid->Reposition();
}

void LevelUI::ShowMapsInfo() {
    const int z = ZombieLevel();
    const int mode = CurMode();
    for (size_t p = 0; p < mapsArray.size(); ++p) {
        eng::GameObject* page = mapsArray[p].Get();
        if (!page) continue;
        for (int i = 1; i <= kLevelsPerPage; ++i) {
            eng::GameObject* cell = eng::FindNode(page, "Level" + std::to_string(i));
            if (!cell) continue;
            // Pages count from 0 and cells from 1, so the first cell of the second page is
            // kLevelsPerPage + 1.
            const int L = i + kLevelsPerPage * static_cast<int>(p);
            eng::SetNodeText(cell, "LevelNum", std::to_string(L));
            auto* sprite = eng::FindNodeComponent<eng::UISprite>(cell, "LevelSprite");
            eng::GameObject* trough = eng::FindNode(cell, "StarTrough");
            if (z < L) {
                if (sprite) sprite->spriteName = "LevelLock";
                eng::SetNodeActive(trough, false);
            } else {
                if (sprite) sprite->spriteName = "LevelNormal";
                eng::SetNodeActive(trough, true);
                const int stars =
                    GameR::modeManager ? GameR::modeManager->getStars(mode, CurMap() - 1, L) : 0;
                // Stars fill from the left: with 2, StarLeft and StarMid are on and StarRight is
                // off. A count outside 0 to 3 leaves the star nodes as they were cloned.
                if (stars >= 0 && stars <= 3) {
                    const char* names[3] = {"StarLeft", "StarMid", "StarRight"};
                    for (int s = 0; s < 3; ++s)
                        eng::SetNodeActive(eng::FindNode(trough, names[s]), s < stars);
                }
            }
            if (L == ZombieQModeManager::curSelectLevel && sprite) {
                sprite->spriteName = "NULL";
                // There is one marker for the whole grid, so it is moved under the selected cell.
                // Resetting its position and scale puts it exactly over that cell whatever its
                // former parent was.
                if (eng::GameObject* marker = selected.Get()) {
                    marker->transform()->SetParent(sprite->transform(), false);
                    marker->transform()->localPosition = glm::vec3(0.0f);
                    marker->transform()->localScale = glm::vec3(1.0f);
                }
            }
        }
    }
}

void LevelUI::ClearMaps() {
    // The marker goes back where the content put it, outside the grid, so the grid never lays it
    // out as a page of its own.
    if (eng::GameObject* marker = selected.Get(); marker && levelUI)
        marker->transform()->SetParent(levelUI->transform(), false);
    // The marker has to be moved out before this loop, because it may hang under one of the pages
    // destroyed here.
    for (auto& page : mapsArray)
        if (eng::GameObject* o = page.Get()) eng::Destroy(o);
    mapsArray.clear();
}

void LevelUI::LevelBtnResponse() {
    const std::string& name = BtnClick::btnname;
    if (name == "LevelSprite") {
        // Cells share the button name "LevelSprite", so the name cannot tell which level was
        // pressed. The level is read from the number label beside the current button; with no
        // button, label or valid number, the press is ignored.
        const eng::UIButton* current = eng::UIEventSystem::currentButton();
        eng::GameObject* cell = current ? current->transform()->parent()->gameObject() : nullptr;
        const eng::UILabel* num = cell ? eng::FindNodeComponent<eng::UILabel>(cell, "LevelNum") : nullptr;
        const auto L = num ? hub::ParseWhole(num->text) : std::nullopt;
        if (!L || *L > ZombieLevel()) return;  // a locked level does nothing
        // Set before the rebuild, because ShowMapsInfo places the marker by this value. CreateMap
        // destroys the page that holds the pressed cell, so nothing may be read from that cell
        // after this point.
        ZombieQModeManager::curSelectLevel = *L;
        CreateMap();
        ShowMapsInfo();
        if (LevelInfoUI* brief = LevelInfoUI::levelInfoUIScript.Get()) brief->ShowLevelInfo();
    } else if (name == "BackSprite") {
        Show(levelUI, false);
        if (MapUI* picker = MapUI::mapScript.Get()) picker->ShowMap(true);
        ClearMaps();
    }
}

void LevelUI::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("levelUIScript", &levelUIScript); }

// ---- Zombie level brief ------------------------------------------------------------------------

void LevelInfoUI::Awake() {
    levelInfoUIScript = this;
    levelSelectedUI = Object(gameObject(), "Panel");
    task1 = Node<eng::UILabel>(gameObject(), "Panel/Task1");
    task2 = Node<eng::UILabel>(gameObject(), "Panel/Task2");
    task3 = Node<eng::UILabel>(gameObject(), "Panel/Task3");
    title = Node<eng::UILabel>(gameObject(), "Panel/Title");
    bgScale = Node<eng::TweenScale>(gameObject(), "Panel/Box");
    Show(levelSelectedUI, false);
}

void LevelInfoUI::ShowLevelInfo() {
    GameR::SetGameState(GameState::LEVELSELECT);
    Replay(bgScale);
    Show(levelSelectedUI, true);
    const int L = ZombieQModeManager::curSelectLevel;
    // The texts are templates with a "$" mark for the enemy count of the selected level, so
    // curSelectLevel has to be set before the brief opens.
    SetText(task1,
            GameStringR::Fill(GameStringR::task1, "$", NumericalZombieModeManager::getEnemyCountUnBoss(L)));
    SetText(task2, GameStringR::Fill(GameStringR::task2, "$",
                                     NumericalZombieModeManager::getEnemyCountMediumBoss(L)));
    SetText(task3,
            GameStringR::Fill(GameStringR::task3, "$", NumericalZombieModeManager::getEnemyCountBoss(L)));
    const MapR* m = GameR::mapManager ? GameR::mapManager->GetCurMap() : nullptr;
    SetText(title, m ? m->getName() : std::string());
}

void LevelInfoUI::LevelSelectedBtnResponse() {
    if (BtnClick::btnname == "Start") {
        Show(levelSelectedUI, false);
        if (UpgradeTjUI* popup = UpgradeTjUI::upgradeTjUIScript.Get()) popup->ShowUpgradeTj(true);
    } else if (BtnClick::btnname == "Close") {
        Show(levelSelectedUI, false);
        // LevelBtnResponse leaves the grid visible under the brief, so closing just hands the
        // presses back to it through the state.
        GameR::SetGameState(GameState::LEVEL);
    }
}

void LevelInfoUI::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("levelInfoUIScript", &levelInfoUIScript);
}

// ---- Load progress -----------------------------------------------------------------------------

void ProgressUI::Awake() {
    progressUIScript = this;
    progressUI = Object(gameObject(), "Panel");
    slider = Node<eng::UISlider>(gameObject(), "Panel/Slider");
    Show(progressUI, false);
}

void ProgressUI::ShowProgressUI() {
    // PROGRESS has no row in the route table, so screen buttons do not react while the bar is up.
    GameR::SetGameState(GameState::PROGRESS);
    if (eng::UISlider* s = slider.Get()) s->SetValue(0.0f);
    Show(progressUI, true);
}

void ProgressUI::OnGUI() {
    eng::GameObject* panel = progressUI.Get();
    // Polling needs both a visible panel and a load held in GameR::async. Otherwise the slider
    // keeps its last value.
    if (!panel || !panel->activeInHierarchy() || !GameR::async.shared()) return;
    const float shown = AsyncSceneLoad::Poll();
    if (eng::UISlider* s = slider.Get()) s->SetValue(shown);
}

void ProgressUI::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("progressUIScript", &progressUIScript);
}

// ---- Settings popup and service panel ----------------------------------------------------------

void SettingUI::Awake() {
    settingUIScript = this;
    settingUI = Object(gameObject(), "Panel");
    soundOn = Object(gameObject(), "Panel/MOn");
    soundOff = Object(gameObject(), "Panel/MOff");
    sensitivity = Node<eng::UISlider>(gameObject(), "Panel/Sensitivity");
    ts = Node<eng::TweenScale>(gameObject(), "Panel/Box");
    Show(settingUI, false);
}

void SettingUI::ShowSetting() {
    Replay(ts);
    // Read before the state changes below; afterwards it would be SETTING itself, and OK would
    // return to the popup's own state.
    preState = GameR::gameState();
    Show(settingUI, true);
    GameR::SetGameState(GameState::SETTING);
    // The slider runs 0.1 below the stored value, and OK adds it back: a sensitivity of 0.6 shows
    // as 0.5 and is saved as 0.6. A slider at 0 saves 0.1. Change both places together.
    if (eng::UISlider* s = sensitivity.Get()) s->SetValue(GameR::sensitivityValue - 0.1f);
    Show(soundOn, GameR::bSound);
    Show(soundOff, !GameR::bSound);
}

void SettingUI::SettingBtnResponse() {
    const std::string& name = BtnClick::btnname;
    // The button names tell the present state, not the action: MOff is visible while sound is off,
    // and pressing it turns sound on. The switch takes effect at once, while the sensitivity waits
    // for OK.
    if (name == "MOff") {
        Show(soundOn, true);
        Show(soundOff, false);
        GameR::bSound = true;
    } else if (name == "MOn") {
        Show(soundOn, false);
        Show(soundOff, true);
        GameR::bSound = false;
    } else if (name == "OK") {
        if (const eng::UISlider* s = sensitivity.Get()) GameR::SetSensitivityValue(s->value + 0.1f);
        Show(settingUI, false);
        GameR::SetGameState(preState);
    }
}

void SettingUI::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("settingUIScript", &settingUIScript); }

void KeFu::Awake() {
    keFuScript = this;
    keFuObj = Object(gameObject(), "Panel");
    Show(keFuObj, false);
}

void KeFu::ShowKeFu() {
    // The panel can be opened from different screens, so the state it came from is kept here for
    // OK to restore.
    preState = GameR::gameState();
    GameR::SetGameState(GameState::KEFU);
    Show(keFuObj, true);
}

void KeFu::KeFuBtnResponse() {
    if (BtnClick::btnname != "OK") return;
    GameR::SetGameState(preState);
    Show(keFuObj, false);
}

void KeFu::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("keFuScript", &keFuScript); }

void GCountAndAiUI::Awake() {
    gCountAndAiUI = this;
    settingGCAIUI = Object(gameObject(), "Panel");
    Show(settingGCAIUI, false);
}

void GCountAndAiUI::ShowQAiCountSetting(bool b) {
    if (!b) Show(settingGCAIUI, false);
}

void GCountAndAiUI::DescribeStatics(eng::ClassFieldsBuilder& f) { f.Field("gCountAndAiUI", &gCountAndAiUI); }

// ---- Router bindings ---------------------------------------------------------------------------

namespace {

// Binds an operation to whichever screen the static Ref holds at the time of the call. The Ref is
// captured by reference, so binding may come before the screen's Awake, and a replaced screen is
// picked up without binding again. The Ref has to outlive the binding, which the static members
// do. With no screen loaded, the call does nothing.
template <class T, class F>
void BindOn(const std::string& name, eng::Ref<T>& instance, F call) {
    ScreenOps::Bind(name, [&instance, call](bool b) {
        if (T* screen = instance.Get()) call(*screen, b);
    });
}

}  // namespace

// The names are plain strings that have to match the route table in BtnClick.cpp letter for
// letter; the compiler does not check them. Operations get a bool in any case, and those that need
// none ignore it.
void BindClassicScreenOps() {
    BindOn("MapUI.MapBtnResponse", MapUI::mapScript, [](MapUI& s, bool) { s.MapBtnResponse(); });
    BindOn("MapUI.ShowMap", MapUI::mapScript, [](MapUI& s, bool b) { s.ShowMap(b); });
    BindOn("MapUI.StartGame", MapUI::mapScript, [](MapUI& s, bool) { s.StartGame(); });
    BindOn("ModeUI.ModeBtnResponse", ModeUI::modeUIScript, [](ModeUI& s, bool) { s.ModeBtnResponse(); });
    BindOn("ModeUI.ShowMode", ModeUI::modeUIScript, [](ModeUI& s, bool b) { s.ShowMode(b); });
    BindOn("LevelUI.LevelBtnResponse", LevelUI::levelUIScript,
           [](LevelUI& s, bool) { s.LevelBtnResponse(); });
    BindOn("LevelUI.ShowLevel", LevelUI::levelUIScript, [](LevelUI& s, bool b) { s.ShowLevel(b); });
    BindOn("LevelInfoUI.LevelSelectedBtnResponse", LevelInfoUI::levelInfoUIScript,
           [](LevelInfoUI& s, bool) { s.LevelSelectedBtnResponse(); });
    BindOn("SettingUI.SettingBtnResponse", SettingUI::settingUIScript,
           [](SettingUI& s, bool) { s.SettingBtnResponse(); });
    BindOn("KeFu.KeFuBtnResponse", KeFu::keFuScript, [](KeFu& s, bool) { s.KeFuBtnResponse(); });
    BindOn("GCountAndAiUI.ResponseShowQAiCountSettingBtn", GCountAndAiUI::gCountAndAiUI,
           [](GCountAndAiUI& s, bool) { s.ResponseShowQAiCountSettingBtn(); });
    BindOn("AESWComm.AESWCommBtnResponse", AESWComm::aeswComm,
           [](AESWComm& s, bool) { s.AESWCommBtnResponse(); });
    BindOn("AESWComm.ShowAESWComm", AESWComm::aeswComm, [](AESWComm& s, bool b) { s.ShowAESWComm(b); });
    BindOn("WeaponUI.WeaponBtnResponse", WeaponUI::weaponUIScript,
           [](WeaponUI& s, bool) { s.WeaponBtnResponse(); });
    BindOn("WeaponUI.ShowWeapon", WeaponUI::weaponUIScript, [](WeaponUI& s, bool b) { s.ShowWeapon(b); });
    BindOn("EquipUI.EuipeBtnResponse", EquipUI::equipUIScript,
           [](EquipUI& s, bool) { s.EuipeBtnResponse(); });
    // Switches just the panel object, so nothing that ShowEquip does takes place here.
    BindOn("EquipUI.SetPanelActive", EquipUI::equipUIScript, [](EquipUI& s, bool b) {
        if (eng::GameObject* panel = s.equipObj.Get()) panel->SetActive(b);
    });
    BindOn("ShopUI.ShopBtnResponse", ShopUI::shopUIScript, [](ShopUI& s, bool) { s.ShopBtnResponse(); });
    BindOn("ShopUI.ShowShop", ShopUI::shopUIScript, [](ShopUI& s, bool b) { s.ShowShop(b); });
    BindOn("AttributeUI.AttributeBtnResponse", AttributeUI::attributeUIScript,
           [](AttributeUI& s, bool) { s.AttributeBtnResponse(); });
    BindOn("AttributeUI.ShowAttribute", AttributeUI::attributeUIScript,
           [](AttributeUI& s, bool b) { s.ShowAttribute(b); });
    BindOn("RecommandEquiped.RecommandEquipedResponse", RecommandEquiped::recommandEquipedScript,
           [](RecommandEquiped& s, bool) { s.RecommandEquipedResponse(); });
    BindOn("RecommandEquiped.ShowRecommandEquiped", RecommandEquiped::recommandEquipedScript,
           [](RecommandEquiped& s, bool b) { s.ShowRecommandEquiped(b); });
    BindOn("UpgradeUI.QUpgradeDefenseBtnResponse", UpgradeUI::upgradeUIScript,
           [](UpgradeUI& s, bool) { s.QUpgradeDefenseBtnResponse(); });
    BindOn("UpgradeTjUI.UpgradeDefenseTjBtnResponse", UpgradeTjUI::upgradeTjUIScript,
           [](UpgradeTjUI& s, bool) { s.UpgradeDefenseTjBtnResponse(); });
    BindOn("TJWpUI.TJWpBtnResponse", TJWpUI::tJWpUIScript, [](TJWpUI& s, bool) { s.TJWpBtnResponse(); });
    // The HUD's "RecommandWP" offers weapon 0.
    BindOn("TJWpUI.ShowRecommandWp", TJWpUI::tJWpUIScript, [](TJWpUI& s, bool) { s.ShowRecommandWp(0); });
}
