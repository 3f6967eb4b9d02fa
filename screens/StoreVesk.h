#pragma once
// The menu scene's store hub: a store frame with weapon, shop, settings and rank tabs, and the
// mission-choice panel (the level tab) with map, mode and level buttons. It sells weapons, spare
// magazines and defence points, edits the view settings and launches a mission: map, mode and level
// chosen, an advertisement requested, 2 s of waiting, then the mission scene loads behind a bar.
// It takes its own clicks (the buttons' bindings name OnClick). Its widgets are found by their
// paths under the hub's object when it wakes.

#include <array>
#include <string>
#include <vector>

#include "engine/scene/Scene.h"

class AlphaTween;
namespace eng {
class UILabel;
class UISlider;
class UISprite;
class UINumericEntry;
}  // namespace eng

class StoreVesk : public eng::Component {
    ENG_COMPONENT(StoreVesk);

    // Tabs
    void ShowWp();
    void ShowShop();
    void ShowSetting();
    void ShowRank();
    void ShowLevel(bool bSelectedLevel);
    /// The store frame alone, every tab panel hidden at once.
    void ShowStoreOnly();
    /// Closes the hub.
    void HideAll();
    void ShowSelectedTab(int index);
    void ShowSelectedMode(int index);
    /// The coin labels show the balance (the rewarded video's reward calls it).
    void updateStoreVesk();

    // Mission launch
    void StartGameDeleay();
    void ShowProgressUI();
    /// A launch has been pressed and its scene has not replaced this one (or has failed to load).
    bool launching() const { return launchPressed; }

    // Slider notifications (bound in content; values set by code do not send them)
    void SensitivityChange();
    void SmoothSpeedChange();
    void AiSliderChange();

    /// A press of one of the hub's buttons.
    void OnClick(eng::GameObject* pressed);

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<StoreVesk> storeScript;
    inline static std::string LScene = "map";  // the last mission scene loaded
    inline static int eCount = 5;              // enemies of a competitive mission (never below 2)

    static constexpr int kTabCount = 5;  // highlights: 0 level tab, 1 weapons, 2 shop, 3 ranks, 4 settings

    int curWp = 0;
    int preState = 0;  // the state in force when the level tab was last shown
    int levelCount = 16;
    int curPage = 0;
    int curSelectLevel = 1;

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnGUI() override;

private:
    struct Panel {
        int state = -1;
        eng::Ref<AlphaTween> fade;
        eng::Ref<eng::GameObject> object;
    };
    enum PanelIndex { kWeapons, kShop, kSettings, kLevelTab, kRanks, kPanelCount };

    void FindWidgets();
    /// The common pattern of the four store tabs.
    void OpenStoreTab(int state, int highlight, PanelIndex own);
    void HideOtherPanels(int currentState, int except);
    void ShowMode();
    void ShowWpContent();
    void ShowSettingContent();
    void ShowRankContent();
    void ShowLevelContent(bool bSelectedLevel);
    void DrawLevelGrid(bool bSelectedLevel);
    void PressLevel(int k);
    void Launch();
    void BuyWeapon();
    void BuyClips();
    void BuyDefense();
    void ChooseMap(int k);
    eng::Routine LoadRoutine();

    Panel frame;
    std::array<Panel, kPanelCount> panels;
    Panel loadToPlay;
    std::array<eng::Ref<eng::GameObject>, kTabCount> selectedTab;
    std::array<eng::Ref<eng::GameObject>, 3> selectModes;
    std::vector<eng::Ref<eng::GameObject>> maps;  // map highlights, index = map number - 1
    std::vector<eng::Ref<eng::GameObject>> wpList;
    std::vector<eng::Ref<eng::GameObject>> levelButtons;
    std::vector<eng::Ref<eng::UILabel>> coinLabels;
    eng::Ref<eng::GameObject> buyBtn, buyClipBtn, equipBtn, equip, priceObj, level, lr, gangsterAndAiSet;
    eng::Ref<eng::UILabel> wpName, power, frate, price, clipPrice, clips, sensitivityValue, smoothSpeedLabel,
        defense, eCountLabel, modeDesc;
    eng::Ref<eng::UISprite> weapon, map;
    eng::Ref<eng::UISlider> sensitivity, smoothSpeedSlider, eAiSlider, slider;
    eng::Ref<eng::UINumericEntry> input;
    std::array<eng::Ref<eng::UILabel>, 4> levelModes, hostageModes, customModes;
    bool launchPressed = false;
};
