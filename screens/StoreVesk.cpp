/*
 * Runs the hub's store and mission screen: it switches between tab panels, fills them from the
 * managers in GameR, spends coins through Shop and starts the load of a map. Awake finds the
 * widgets by node path, and OnClick then routes presses by the pressed node's name to the tab,
 * purchase, map and launch methods. The game state tells which tab is up, so the tab methods read
 * it before they overwrite it. launchPressed admits one launch at a time, and LoadRoutine clears
 * it when no load could begin.
 */
#include "screens/StoreVesk.h"

#include <cmath>

#include "audio_effects/GameSoundResR.h"
#include "core/AsyncSceneLoad.h"
#include "core/GameR.h"
#include "core/GameStringR.h"
#include "core/PlayerR.h"
#include "core/Shop.h"
#include "engine/log/Log.h"
#include "engine/scene/ClassFields.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UINodes.h"
#include "engine/ui/UINumberFormat.h"
#include "engine/ui/UINumericEntry.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "missions/GangsterQModeManager.h"
#include "screens/AlphaTween.h"
#include "screens/HubSupport.h"
#include "screens/MapVesk.h"
#include "screens/MenuVesk.h"
#include "screens/ShowMessage.h"
#include "sdk/Ads.h"

ENG_DESCRIBE(StoreVesk) {
    d.Method("OnClick", &StoreVesk::OnClick);
    d.Method("SensitivityChange", &StoreVesk::SensitivityChange);
    d.Method("SmoothSpeedChange", &StoreVesk::SmoothSpeedChange);
    d.Method("AiSliderChange", &StoreVesk::AiSliderChange);
    d.Method("updateStoreVesk", &StoreVesk::updateStoreVesk);
    // StartGameDeleay starts this routine by the same string, so a rename has to change both
    // places.
    d.Routine("LoadRoutine", &StoreVesk::LoadRoutine);
}

namespace {

// Tints of the level grid's buttons: white for a level not reached yet, green for a reached one,
// yellow for the selected one.
const glm::vec4 kWhite{1.0f, 1.0f, 1.0f, 1.0f};
const glm::vec4 kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const glm::vec4 kYellow{1.0f, 1.0f, 0.0f, 1.0f};

std::string Number(float v) { return eng::FormatShortest(v); }

// Null when there is no weapon manager or the index is out of range. A non-null result therefore
// also proves that the manager exists, and BuyWeapon and ShowWpContent rely on that when they use
// it unchecked.
WeaponR* Weapon(int index) {
    return GameR::weaponManager && GameR::weaponManager->IsValidIndex(index)
               ? GameR::weaponManager->GetWeapon(index)
               : nullptr;
}

// A label that was not found is skipped, so the callers can fill a tab without testing each
// widget.
void SetText(const eng::Ref<eng::UILabel>& label, const std::string& text) {
    if (eng::UILabel* l = label.Get()) l->text = text;
}

void SetActive(const eng::Ref<eng::GameObject>& object, bool active) {
    if (eng::GameObject* o = object.Get()) o->SetActive(active);
}

template <class T>
eng::Ref<T> Node(eng::GameObject* root, const std::string& path) {
    return eng::Ref<T>(eng::FindNodeComponent<T>(root, path));
}

eng::Ref<eng::GameObject> Object(eng::GameObject* root, const std::string& path) {
    return eng::Ref<eng::GameObject>(eng::FindNode(root, path));
}

}  // namespace

void StoreVesk::Awake() {
    storeScript = this;
    // Has to come before updateStoreVesk, which writes to the coin labels collected here.
    FindWidgets();
    // Every tab shows the balance from the first frame, not only those that refresh it.
    updateStoreVesk();
}

void StoreVesk::Start() {
    // Placed in Start because the frame and the level panel are known only after Awake has run
    // FindWidgets.
    hub::PlacePromotionIcon(frame.object.Get(), 380.0f, 300.0f, 1.0f);
    hub::PlacePromotionIcon(panels[kLevelTab].object.Get(), -570.0f, -290.0f, 1.3f);
}

void StoreVesk::Update() {
    // The promotion icons show only on a fully visible panel.
    for (const Panel* p : {&frame, &panels[kLevelTab]})
        if (const AlphaTween* fade = p->fade.Get())
            if (const eng::UIPanel* panel = fade->panel.Get())
                hub::ShowCanvasWithPanel(p->object.Get(), panel->alpha);
}

void StoreVesk::OnDestroy() {
    // Clears the class-level reference only while it still points here, so a screen that woke
    // later keeps its registration when this one goes.
    if (storeScript.Get() == this) storeScript = nullptr;
}

// Resolves every widget once, by path below this object. The map, weapon row and level button
// lists are appended to and not cleared first, so a second run would double them.
void StoreVesk::FindWidgets() {
    eng::GameObject* root = gameObject();
    auto panel = [&](const std::string& path, int state) {
        Panel p;
        p.state = state;
        p.object = Object(root, path);
        p.fade = Node<AlphaTween>(root, path);
        return p;
    };
    // The frame is kept outside the panels array and has no game state of its own; -1 fills the
    // field, and HideOtherPanels does not visit it.
    frame = panel("Frame", -1);
    panels[kWeapons] = panel("WeaponTab", GameState::WEAPON);
    panels[kShop] = panel("ShopTab", GameState::SHOP2);
    panels[kSettings] = panel("SettingTab", GameState::SETTING);
    panels[kLevelTab] = panel("LevelTab", GameState::LEVEL);
    panels[kRanks] = panel("RankTab", GameState::RANK);
    loadToPlay = panel("LoadToPlay", GameState::PROGRESS);

    // This order defines the highlight numbers that the tab methods pass to ShowSelectedTab: 0
    // level, 1 weapons, 2 shop, 3 ranks, 4 settings. Reordering the names means changing those
    // numbers too.
    const char* tabs[kTabCount] = {"LevelBtn", "weaponBtn", "ShopBtn", "rankBtn", "SettingBtn"};
    for (int i = 0; i < kTabCount; ++i)
        selectedTab[i] = Object(root, std::string("Frame/Tabs/") + tabs[i] + "/Selected");
    const char* modes[3] = {"01CompetitiveBtn", "02BreakBombBtn", "03RescueHostageBtn"};
    for (int i = 0; i < 3; ++i)
        selectModes[i] = Object(root, std::string("LevelTab/Modes/") + modes[i] + "/Selected");
    // Nodes count from 1 and the list from 0, so mission03 is maps[2]. The entries are the
    // Selected markers, not the buttons themselves.
    for (int k = 1; k <= 6; ++k)
        maps.push_back(Object(root, "LevelTab/Maps/mission0" + std::to_string(k) + "/Selected"));
    // A row's place among the children is its weapon index: ShowWpContent draws weapon k into row
    // k, so the scene's order has to match the weapon manager's.
    if (eng::GameObject* list = eng::FindNode(root, "WeaponTab/List/Rows"))
        for (size_t i = 0; i < list->transform()->childCount(); ++i)
            wpList.emplace_back(list->transform()->GetChild(i)->gameObject());
    // One button for each place on a page. A node that is not found still takes its slot, which
    // keeps the later buttons at the right index.
    for (int i = 1; i <= levelCount; ++i)
        levelButtons.push_back(Object(root, "LevelTab/Levels/Level" + std::to_string(i)));
    coinLabels = {Node<eng::UILabel>(root, "Frame/CoinsValue"),
                  Node<eng::UILabel>(root, "LevelTab/CoinsValue")};

    wpName = Node<eng::UILabel>(root, "WeaponTab/Detail/Name");
    power = Node<eng::UILabel>(root, "WeaponTab/Detail/Power");
    frate = Node<eng::UILabel>(root, "WeaponTab/Detail/FRate");
    clips = Node<eng::UILabel>(root, "WeaponTab/Detail/Clips");
    price = Node<eng::UILabel>(root, "WeaponTab/Detail/Price");
    priceObj = Object(root, "WeaponTab/Detail/Price");
    clipPrice = Node<eng::UILabel>(root, "WeaponTab/Detail/BuyClipBtn/ClipPrice");
    weapon = Node<eng::UISprite>(root, "WeaponTab/Detail/Sprite");
    buyBtn = Object(root, "WeaponTab/Detail/BuyBtn");
    buyClipBtn = Object(root, "WeaponTab/Detail/BuyClipBtn");
    equipBtn = Object(root, "WeaponTab/Detail/EquipBtn");
    equip = Object(root, "WeaponTab/Detail/Equip");

    sensitivity = Node<eng::UISlider>(root, "SettingTab/Sensitivity");
    sensitivityValue = Node<eng::UILabel>(root, "SettingTab/SensitivityValue");
    smoothSpeedSlider = Node<eng::UISlider>(root, "SettingTab/SmoothSpeed");
    smoothSpeedLabel = Node<eng::UILabel>(root, "SettingTab/SmoothSpeedLabel");
    defense = Node<eng::UILabel>(root, "SettingTab/Defense");
    input = Node<eng::UINumericEntry>(root, "SettingTab/Input");

    for (int m = 0; m < 4; ++m) {
        const std::string n = std::to_string(m + 1);
        levelModes[m] = Node<eng::UILabel>(root, "RankTab/LevelMode" + n);
        hostageModes[m] = Node<eng::UILabel>(root, "RankTab/HostageMode" + n);
        customModes[m] = Node<eng::UILabel>(root, "RankTab/CustomMode" + n);
    }

    level = Object(root, "LevelTab/Levels");
    lr = Object(root, "LevelTab/LR");
    gangsterAndAiSet = Object(root, "LevelTab/GangsterAndAi");
    eCountLabel = Node<eng::UILabel>(root, "LevelTab/GangsterAndAi/ECount");
    eAiSlider = Node<eng::UISlider>(root, "LevelTab/GangsterAndAi/AiSlider");
    modeDesc = Node<eng::UILabel>(root, "LevelTab/ModeDesc");
    map = Node<eng::UISprite>(root, "LoadToPlay/Map");
    slider = Node<eng::UISlider>(root, "LoadToPlay/Slider");
}

// ---- Tabs --------------------------------------------------------------------------------------

void StoreVesk::HideOtherPanels(int currentState, int except) {
    // Only the panel that belongs to the state being left plays back; the others are told to hide.
    // The caller passes the panel it has just started forward as `except`, so that this loop does
    // not undo it.
    for (int i = 0; i < kPanelCount; ++i) {
        if (i == except) continue;
        AlphaTween* fade = panels[i].fade.Get();
        if (!fade) continue;
        if (currentState == panels[i].state)
            fade->PlayBack();
        else
            fade->PlayHide();
    }
}

// Common opening of the weapon, shop, settings and rank tabs. Going from SHOP2 to WEAPON, for
// example, plays the frame and the weapon panel forward, plays the shop panel back and hides the
// rest. When the state is already the wanted one no fade is started, so calling it again serves as
// a refresh.
void StoreVesk::OpenStoreTab(int state, int highlight, PanelIndex own) {
    const int current = GameR::gameState();
    if (current != state) {
        if (AlphaTween* f = frame.fade.Get()) f->PlayForward();
        if (AlphaTween* f = panels[own].fade.Get()) f->PlayForward();
        HideOtherPanels(current, own);
    }
    // Set after the fades, which need the old state to find the panel being left.
    GameR::SetGameState(state);
    if (MapVesk* picker = MapVesk::mapScript.Get()) picker->HideMap();
    ShowSelectedTab(highlight);
}

void StoreVesk::ShowWp() {
    OpenStoreTab(GameState::WEAPON, 1, kWeapons);
    ShowWpContent();
    updateStoreVesk();
    GameR::gameStateChanged = false;
}

void StoreVesk::ShowShop() {
    OpenStoreTab(GameState::SHOP2, 2, kShop);
    updateStoreVesk();
    GameR::gameStateChanged = false;
}

void StoreVesk::ShowSetting() {
    OpenStoreTab(GameState::SETTING, 4, kSettings);
    ShowSettingContent();
    GameR::gameStateChanged = false;
}

void StoreVesk::ShowRank() {
    OpenStoreTab(GameState::RANK, 3, kRanks);
    ShowRankContent();
    GameR::gameStateChanged = false;
}

// Unlike the other tabs this one sends the frame back, as the level panel carries its own coin
// label. With bSelectedLevel true the stored level choice is kept; with false the selection moves
// to the highest reached level.
void StoreVesk::ShowLevel(bool bSelectedLevel) {
    const int current = GameR::gameState();
    // ExitBtn picks the tab to return to from this value, so it is taken before SetGameState
    // replaces the state.
    preState = current;
    ShowMode();
    if (current != GameState::LEVEL) {
        if (AlphaTween* f = frame.fade.Get()) f->PlayBack();
        if (AlphaTween* f = panels[kLevelTab].fade.Get()) f->PlayForward();
        HideOtherPanels(current, kLevelTab);
    }
    GameR::SetGameState(GameState::LEVEL);
    if (MapVesk* picker = MapVesk::mapScript.Get()) picker->HideMap();
    ShowSelectedTab(0);
    ShowLevelContent(bSelectedLevel);
    updateStoreVesk();
    GameR::gameStateChanged = false;
}

void StoreVesk::HideAll() {
    if (AlphaTween* f = frame.fade.Get()) f->PlayBack();
    for (Panel& p : panels)
        if (AlphaTween* f = p.fade.Get()) f->PlayHide();
}

// The counterpart of HideAll that keeps the frame up: both hide the tab panels and differ only in
// the frame's direction.
void StoreVesk::ShowStoreOnly() {
    if (AlphaTween* f = frame.fade.Get()) f->PlayForward();
    for (Panel& p : panels)
        if (AlphaTween* f = p.fade.Get()) f->PlayHide();
}

void StoreVesk::ShowSelectedTab(int index) {
    // Switches the others off as it switches one on, so no more than one marker is lit.
    for (int i = 0; i < kTabCount; ++i) SetActive(selectedTab[i], i == index);
}

void StoreVesk::ShowSelectedMode(int index) {
    for (int i = 0; i < 3; ++i) SetActive(selectModes[i], i == index);
}

// Copies the balance into both coin labels. It is a snapshot, so the methods that spend coins
// reach it through the tab they show again afterwards.
void StoreVesk::updateStoreVesk() {
    const std::string text = std::to_string(hub::Player().coins());
    for (const auto& label : coinLabels) SetText(label, text);
}

void StoreVesk::ShowMode() {
    // Five modes share three buttons: competitive and zombie light the first, level mode the
    // second, bomb and hostage the third. A value that matches no case leaves the description and
    // the highlight as they were.
    switch (GameR::modeManager ? GameR::modeManager->curMode : -1) {
        case GameMode::CompetitiveMode:
            SetText(modeDesc, "SET COUNT AND AI");
            ShowSelectedMode(0);
            break;
        case GameMode::ZombieMode:
            SetText(modeDesc, "CHOOSE MISSION");
            ShowSelectedMode(0);
            break;
        case GameMode::LevelMode:
            SetText(modeDesc, "CHOOSE MISSION");
            ShowSelectedMode(1);
            break;
        case GameMode::BreakBomb:
        case GameMode::HostageRescue:
            SetText(modeDesc, "CHOOSE MISSION");
            ShowSelectedMode(2);
            break;
        default:
            break;
    }
}

// ---- Tab contents ------------------------------------------------------------------------------

void StoreVesk::ShowWpContent() {
    const WeaponR* w = Weapon(curWp);
    SetText(wpName, w ? w->getName() : std::string());
    if (w) {
        if (eng::UISprite* s = weapon.Get()) s->spriteName = w->getSpriteName();
        SetText(power, Number(w->attackPower()));
        SetText(frate, Number(w->getFRATES()));
        SetText(clips, std::to_string(w->getClips()));
        // An active weapon is an owned one. Ownership decides which controls show: price and buy
        // button before the purchase, clip and equip controls after it.
        const bool owned = w->isActive();
        SetActive(buyBtn, !owned);
        SetActive(priceObj, !owned);
        SetActive(buyClipBtn, owned);
        if (owned) {
            // The label gives the price of a whole purchase, and BuyClips asks for five: a clip
            // price of 20 reads 100. Change the two fives together.
            SetText(clipPrice, std::to_string(5 * w->getClipPrice()));
            const bool equipped = GameR::weaponManager->CheckCurGunEquiped(curWp);
            // The equipped marker and the equip button exclude each other, so a weapon in use
            // offers no second equip.
            SetActive(equip, equipped);
            SetActive(equipBtn, !equipped);
        } else {
            SetText(price, std::to_string(w->price()));
            SetActive(equip, false);
            SetActive(equipBtn, false);
        }
    }
    for (size_t k = 0; k < wpList.size(); ++k) {
        eng::GameObject* entry = wpList[k].Get();
        const WeaponR* wk = Weapon(static_cast<int>(k));
        // Rows beyond the last weapon keep the content the scene gave them.
        if (!entry || !wk) continue;
        eng::SetNodeText(entry, "Name", wk->getName());
        eng::GameObject* priceNode = eng::FindNode(entry, "Price");
        SetNodeActive(priceNode, !wk->isActive());
        if (!wk->isActive()) eng::SetNodeText(entry, "Price/Price", std::to_string(wk->price()));
        if (eng::UISprite* s = eng::FindNodeComponent<eng::UISprite>(entry, "Sprite"))
            s->spriteName = wk->getSpriteName();
        // Despite its name this node marks the selected row and says nothing about ownership.
        SetNodeActive(eng::FindNode(entry, "lock"), static_cast<int>(k) == curWp);
    }
}

void StoreVesk::ShowSettingContent() {
    // Turns the stored sensitivity into a slider position: 1.0 gives 1.0 * 0.5 - 0.1 = 0.4.
    // SensitivityChange applies the exact inverse, so the two formulas have to change together.
    if (eng::UISlider* s = sensitivity.Get()) s->SetValue(GameR::sensitivityValue * 0.5f - 0.1f);
    SetText(sensitivityValue, "Adjust Sensitivity:" + Number(GameR::sensitivityValue));
    SetText(defense, "Defense:" + Number(hub::Player().defense()));
    // Same mapping as the sensitivity slider, with SmoothSpeedChange as its inverse.
    if (eng::UISlider* s = smoothSpeedSlider.Get()) s->SetValue(GameR::smoothSpeed * 0.5f - 0.1f);
    SetText(smoothSpeedLabel, "Smooth Speed:" + Number(GameR::smoothSpeed));
}

void StoreVesk::ShowRankContent() {
    const ModeManagerR* modes = GameR::modeManager.get();
    if (!modes) return;
    for (int m = 0; m < 4; ++m) {
        SetText(levelModes[m], std::to_string(modes->getLevelModeLevel(m)));
        // Node names and data differ here: the HostageMode labels show the bomb mode's levels, and
        // the CustomMode labels below show the zombie mode's.
        SetText(hostageModes[m], std::to_string(modes->getBombBreakModeLevel(m)));
        SetText(customModes[m], std::to_string(modes->getZombieModeLevel(m)));
    }
}

void StoreVesk::SensitivityChange() {
    const eng::UISlider* s = sensitivity.Get();
    if (!s) return;
    // A slider at 0 still gives 0.2, so the offset keeps the sensitivity off zero; 0.4 gives 1.0.
    // Only the live value changes here, and ShowProgressUI hands it to SetSensitivityValue at
    // launch.
    GameR::sensitivityValue = (s->value + 0.1f) * 2.0f;
    // Two fixed decimals keep the text from changing length with every small step of the drag.
    SetText(sensitivityValue, "Adjust Sensitivity:" + eng::FormatFixed(GameR::sensitivityValue, 2));
}

void StoreVesk::SmoothSpeedChange() {
    const eng::UISlider* s = smoothSpeedSlider.Get();
    if (!s) return;
    GameR::smoothSpeed = (s->value + 0.1f) * 2.0f;
    SetText(smoothSpeedLabel, "Smooth Speed:" + eng::FormatFixed(GameR::smoothSpeed, 2));
}

void StoreVesk::AiSliderChange() {
    // Kept as a whole percentage with the fraction cut off: 0.459 becomes 45. ShowLevelContent
    // divides by 100 to place the slider again.
    if (const eng::UISlider* s = eAiSlider.Get())
        GangsterQModeManager::ai = static_cast<int>(s->value * 100.0f);
}

void StoreVesk::ShowLevelContent(bool bSelectedLevel) {
    // curMapIndex1 counts from 1, while the map list and GetMapByIndex count from 0; hence the
    // curMap - 1 below. Without a map manager the first map counts as current.
    const int curMap = GameR::mapManager ? GameR::mapManager->curMapIndex1 : 1;
    for (size_t i = 0; i < maps.size(); ++i) {
        SetActive(maps[i], static_cast<int>(i) == curMap - 1);
        // The list holds the Selected markers, so the button is the marker's parent, and the lock
        // is looked up below that button.
        eng::GameObject* button = maps[i] ? maps[i]->transform()->parent()->gameObject() : nullptr;
        const MapR* m = GameR::mapManager ? GameR::mapManager->GetMapByIndex(static_cast<int>(i)) : nullptr;
        if (!button || !m) continue;
        eng::GameObject* lock = eng::FindNode(button, "lock COIN");
        SetNodeActive(lock, !m->isActive());
        // The price is written only while the lock is shown; a map already owned needs none.
        if (!m->isActive()) eng::SetNodeText(lock, "Result", std::to_string(m->getPrice()));
    }
    switch (GameR::modeManager ? GameR::modeManager->curMode : -1) {
        case GameMode::CompetitiveMode:
            // Competitive mode has no levels, so its enemy count and AI settings take the place of
            // the level grid and the page buttons.
            SetActive(gangsterAndAiSet, true);
            SetActive(level, false);
            SetActive(lr, false);
            SetText(eCountLabel, std::to_string(eCount));
            if (eng::UISlider* s = eAiSlider.Get())
                s->SetValue(static_cast<float>(GangsterQModeManager::ai) / 100.0f);
            break;
        case GameMode::ZombieMode:
        case GameMode::HostageRescue:
        case GameMode::BreakBomb:
        case GameMode::LevelMode:
            SetActive(gangsterAndAiSet, false);
            SetActive(lr, true);
            SetActive(level, true);
            DrawLevelGrid(bSelectedLevel);
            break;
        default:
            break;
    }
}

void StoreVesk::DrawLevelGrid(bool bSelectedLevel) {
    // Reads the mode manager without a check, so call this only after a mode has been read from
    // it, as ShowLevelContent does.
    const int mode = GameR::modeManager->curMode;
    const int mapIndex = (GameR::mapManager ? GameR::mapManager->curMapIndex1 : 1) - 1;
    const int reached = hub::ReachedLevel(mode, mapIndex);
    // Points at the mode's own stored choice, so writing through it changes what the hub
    // remembers. It may be null, and then only curSelectLevel is kept.
    int* selected = hub::SelectedLevelOf(mode);
    if (bSelectedLevel) {
        if (selected) curSelectLevel = *selected;
    } else {
        // Without a choice to keep, the highest reached level becomes both the shown and the
        // stored selection.
        curSelectLevel = reached;
        if (selected) *selected = reached;
    }
    for (int i = 1; i <= static_cast<int>(levelButtons.size()); ++i) {
        eng::GameObject* button = levelButtons[i - 1].Get();
        if (!button) continue;
        // The buttons are reused for every page. With levelCount 10, for example, the third button
        // shows level 3 on page 0 and level 13 on page 1. PressLevel repeats this sum and has to
        // agree with it.
        const int L = i + levelCount * curPage;
        eng::SetNodeText(button, "Num1", std::to_string(L));
        eng::UISprite* background = eng::FindNodeComponent<eng::UISprite>(button, "Background");
        eng::GameObject* stars[3] = {eng::FindNode(button, "Stars1"), eng::FindNode(button, "Stars2"),
                                     eng::FindNode(button, "Stars3")};
        if (L > reached) {
            if (background) background->color = kWhite;
            for (eng::GameObject* s : stars) SetNodeActive(s, false);
        } else {
            if (background) background->color = kGreen;
            const int count = GameR::modeManager->getStars(mode, mapIndex, L);
            // A count of 2 lights Stars1 and Stars2 and turns Stars3 off. A count outside 0 to 3
            // leaves the stars as they are.
            if (count >= 0 && count <= 3)
                for (int s = 0; s < 3; ++s) SetNodeActive(stars[s], s < count);
        }
        // Comes last so that yellow replaces the white or green set above.
        if (curSelectLevel == L && background) background->color = kYellow;
    }
}

// ---- Presses -----------------------------------------------------------------------------------

void StoreVesk::OnClick(eng::GameObject* pressedObject) {
    eng::GameObject* pressed = hub::PressedObject(pressedObject);
    const std::string name = pressed ? pressed->name : std::string();
    eng::Log("StoreVesk: " + name);
    const int state = GameR::gameState();
    // Presses are dropped while the progress, menu or exit state is current, since the store's
    // buttons are not the ones in front then.
    if (state == GameState::PROGRESS || state == GameState::MENU || state == GameState::EXIT) return;
    GameSoundResR* sounds = hub::MenuSounds();
    // Asks for the common click at the end. Branches clear it when they play a sound of their own,
    // when the press has no effect, or when the called method makes the click itself.
    bool click = true;

    if (name == "weaponBtn") {
        ShowWp();
    } else if (name == "ShopBtn" || name == "CoinsBtn") {
        ShowShop();
    } else if (name == "SettingBtn") {
        ShowSetting();
    } else if (name == "rankBtn") {
        ShowRank();
    } else if (name == "LevelBtn" || name == "PlayBtn") {
        ShowLevel(false);
    } else if (name == "ExitBtn") {
        if (launchPressed) {
            // A launch is under way: the way back waits for the load.
        } else if (state == GameState::LEVEL) {
            // Leaves the level tab for the tab it was opened from; a state not named here, such as
            // the main menu's, leads to the weapon tab.
            if (preState == GameState::SHOP2)
                ShowShop();
            else if (preState == GameState::SETTING)
                ShowSetting();
            else if (preState == GameState::RANK)
                ShowRank();
            else
                ShowWp();
        } else {
            HideAll();
            if (MenuVesk* menu = MenuVesk::menuScript.Get()) menu->ShowMenu(true);
        }
    } else if (name == "EquipBtn") {
        click = false;
        if (sounds) sounds->PlayEquip();
        if (GameR::weaponManager) GameR::weaponManager->EquipeGun(curWp);
        ShowWp();
    } else if (name == "BuyBtn") {
        click = false;
        if (sounds) sounds->PlayBuyBullet();
        BuyWeapon();
    } else if (name == "BuyClipBtn") {
        // BuyClips calls MenuClick itself, so leaving this set would click twice.
        click = false;
        BuyClips();
    } else if (name == "Upgrade") {
        BuyDefense();
    } else if (name == "01CompetitiveBtn" || name == "02BreakBombBtn" || name == "03RescueHostageBtn") {
        // The buttons' names are fixed by the scene; the modes they choose are these.
        const int mode = name == "01CompetitiveBtn" ? GameMode::ZombieMode
                         : name == "02BreakBombBtn" ? GameMode::LevelMode
                                                    : GameMode::BreakBomb;
        // Set before ShowLevel, because the description, the highlight and the level grid are all
        // drawn from curMode.
        if (GameR::modeManager) GameR::modeManager->setCurMode(mode);
        ShowLevel(false);
    } else if (name == "mission01" || name == "mission02" || name == "mission03" || name == "mission04" ||
               name == "mission05" || name == "mission06") {
        // Takes the last character as the map number, so mission03 gives '3' - '0' = 3. This works
        // for single digits only.
        ChooseMap(name.back() - '0');
    } else if (name == "NextBtn") {
        ++curPage;
        ShowLevel(false);
    } else if (name == "PreBtn") {
        // Page 0 is the first; from there the press does nothing and stays silent.
        if (curPage >= 1) {
            --curPage;
            ShowLevel(false);
        } else {
            click = false;
        }
    } else if (name == "Add") {
        ++eCount;
        SetText(eCountLabel, std::to_string(eCount));
    } else if (name == "Reduce") {
        // Two is the lowest count a press can reach: 3 goes down to 2, and at 2 the press is
        // refused.
        if (eCount >= 3) {
            --eCount;
            SetText(eCountLabel, std::to_string(eCount));
        } else {
            click = false;
        }
    } else if (name == "PlayBtn1") {
        if (!launchPressed) {
            if (AlphaTween* f = panels[kLevelTab].fade.Get()) f->PlayBack();
            Launch();
        }
    } else if (name == "GetFreeCoinsBtn" || name == "WatchVideoCoinsBtn") {
        RewardVideoAds::ShowRewordAds();
    } else if (name == "FreeCoinsBtn") {
        if (hub::RunsInDevelopmentEditor()) {
            click = false;
            hub::Player().setCoins(hub::Player().coins() + 10000000);
        }
    } else if (const auto k = hub::NumberAfter(name, "Level"); name.starts_with("Level")) {
        // LevelBtn never gets here, as an earlier branch takes it; the order of the branches
        // matters for that.
        if (!k) return;  // not a level button: ignored
        PressLevel(*k);
    } else if (name.starts_with("WeaponW")) {
        const auto n = hub::NumberAfter(name, "WeaponW");
        if (!n) return;
        // Names count from 1 and weapons from 0, so WeaponW1 selects index 0. The index is not
        // checked here; Weapon() does that wherever it is used.
        curWp = *n - 1;
        ShowWp();
    }
    if (click) hub::MenuClick();
}

void StoreVesk::PressLevel(int k) {
    const int L = k + levelCount * curPage;
    eng::Log("level:" + std::to_string(L));
    // Checked before the selection is written, so a late press cannot change the level of a launch
    // already under way.
    if (launchPressed) return;  // the mission is already on its way
    const int mode = GameR::modeManager ? GameR::modeManager->curMode : -1;
    const int mapIndex = (GameR::mapManager ? GameR::mapManager->curMapIndex1 : 1) - 1;
    if (L <= hub::ReachedLevel(mode, mapIndex)) {
        if (int* selected = hub::SelectedLevelOf(mode)) *selected = L;
        // Passing true keeps the level just stored; false would put the selection back to the
        // highest reached one.
        ShowLevel(true);
    }
    Launch();
}

void StoreVesk::ChooseMap(int k) {
    if (!GameR::mapManager) return;
    // k counts from 1 as in the button names. GetMapByIndex takes k - 1, but SetCurMapIndex takes
    // k itself.
    MapR* m = GameR::mapManager->GetMapByIndex(k - 1);
    if (!m) return;
    // The first two maps can be chosen without a purchase, whatever their active flag says.
    if (k <= 2 || m->isActive()) {
        GameR::mapManager->SetCurMapIndex(k);
        ShowLevel(false);
        return;
    }
    // Buy returns the quantity bought, so less than 1 means no purchase; the current map then
    // stays as it was. On success the map is marked active, and choosing it again costs nothing.
    if (Shop::Buy(1, m->getPrice()) >= 1) {
        GameR::mapManager->SetCurMapIndex(k);
        m->setActive(true);
        ShowLevel(false);
    }
}

void StoreVesk::BuyWeapon() {
    WeaponR* w = Weapon(curWp);
    if (!w) return;
    if (Shop::Buy(1, w->price()) >= 1) {
        w->setActive(true, false);
        // A newly bought weapon is equipped at once, before ShowWp redraws its controls.
        GameR::weaponManager->EquipeGun(curWp);
        ShowWp();
    }
}

void StoreVesk::BuyClips() {
    WeaponR* w = Weapon(curWp);
    if (!w) return;
    if (!w->isActive()) {
        ShowMessage::showMsg(GameStringR::cantBuyBullet);
        return;
    }
    const int n = Shop::Buy(5, w->getClipPrice());
    if (n >= 1) {
        // Adds the quantity Buy returned, not a fixed five, so the stock matches what was bought.
        w->setClips(w->getClips() + n, false);
        ShowWp();
        if (GameSoundResR* sounds = hub::MenuSounds()) sounds->PlayBuyBullet();
    }
    hub::MenuClick();
}

void StoreVesk::BuyDefense() {
    const eng::UINumericEntry* entry = input.Get();
    // A missing entry field counts as 0, and the next check then ends the purchase before Shop is
    // asked.
    const int n = entry ? entry->value : 0;
    if (n < 1) return;
    // Defense costs 1 a point: an entry of 30 asks for 30, and the quantity returned is what gets
    // added.
    const int m = Shop::Buy(n, 1);
    if (m >= 1) {
        hub::Player().setDefense(hub::Player().defense() + static_cast<float>(m));
        ShowSetting();
    }
}

// ---- Mission launch ----------------------------------------------------------------------------

void StoreVesk::Launch() {
    // One launch per hub: further presses wait for the load the first one started.
    if (launchPressed) return;
    // Set before anything is started, so a second call made during the steps below returns at
    // once.
    launchPressed = true;
    StartGameDeleay();
    // Once a mission has been played in this process the launch may show any ad; before, only an
    // interstitial.
    if (Ads::HasPlayedGame)
        Ads::showAllAds();
    else
        Ads::showInterstitial();
}

void StoreVesk::StartGameDeleay() {
    const int mode = GameR::modeManager ? GameR::modeManager->curMode : -1;
    // These two modes show a briefing first when the scene has one; this method then starts no
    // load, and launchPressed stays set. Without a briefing they load directly like the rest.
    if (mode == GameMode::HostageRescue || mode == GameMode::BreakBomb) {
        if (LevelInfoVesk* brief = LevelInfoVesk::levelInfoVesk.Get()) {
            brief->ShowLevelInfo(true);
            return;
        }
    }
    // The routine waits two seconds before it begins the load, which leaves ShowProgressUI time to
    // bring up the progress panel.
    StartCoroutine("LoadRoutine");
    ShowProgressUI();
}

void StoreVesk::ShowProgressUI() {
    // Passes on the values the sliders changed live, so the settings go through their setters
    // before the hub is left.
    GameR::SetSensitivityValue(GameR::sensitivityValue);
    GameR::SetSmoothSpeed(GameR::smoothSpeed);
    const int curMap = GameR::mapManager ? GameR::mapManager->curMapIndex1 : 1;
    // The picture uses the same name as the scene to load: map index 3 gives "map3" both here and
    // in LoadRoutine.
    if (eng::UISprite* s = map.Get()) s->spriteName = "map" + std::to_string(curMap);
    if (eng::UISlider* s = slider.Get()) s->SetValue(0.0f);
    if (AlphaTween* f = loadToPlay.fade.Get()) f->PlayForwardNow();
}

eng::Routine StoreVesk::LoadRoutine() {
    co_await eng::WaitForSeconds(2.0f);
    // Built after the wait, so it is the map index at this moment that decides which scene is
    // loaded.
    LScene = "map" + std::to_string(GameR::mapManager ? GameR::mapManager->curMapIndex1 : 1);
    eng::Log("StoreVesk.LScene:" + LScene);
    if (!AsyncSceneLoad::Begin(LScene)) {
        // Nothing is loading: the hub is usable again.
        launchPressed = false;
        if (AlphaTween* f = loadToPlay.fade.Get()) f->PlayBack();
        // Brings the level tab back with the player's chosen level kept, ready for another try.
        ShowLevel(true);
        co_return;
    }
    co_await GameR::async;
}

void StoreVesk::OnGUI() {
    // The load is polled only while the progress state is current and this hub has a launch under
    // way; otherwise the bar is left alone.
    if (GameR::gameState() != GameState::PROGRESS || !launchPressed) return;
    const float shown = AsyncSceneLoad::Poll();
    if (eng::UISlider* s = slider.Get()) s->SetValue(shown);
}

void StoreVesk::DescribeStatics(eng::ClassFieldsBuilder& f) {
    f.Field("storeScript", &storeScript);
    f.Field("LScene", &LScene, std::string("map"));
    f.Field("eCount", &eCount, 5);
}
