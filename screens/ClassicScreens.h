#pragma once
// The older menu screen set, in a scene of its own: the mode picker, the map picker with its picture
// wipe, the zombie level grid and its level brief, the scene-load progress screen, the settings popup,
// the service panel and the enemy count popup. Every button is routed by BtnClick in the screen's
// state. Each screen's component sits on an always-active object and shows or hides its child
// "Panel"; the widgets are found by their paths under that object when it wakes.

#include <string>
#include <vector>

#include "engine/scene/Scene.h"

namespace eng {
class UILabel;
class UISlider;
class UISprite;
class TweenScale;
}  // namespace eng

class ModeUI : public eng::Component {
    ENG_COMPONENT(ModeUI);

    void ShowMode(bool b);
    void ShowSelecteds();
    void ModeBtnResponse();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<ModeUI> modeUIScript;
    eng::Ref<eng::GameObject> modeUI;
    std::vector<eng::Ref<eng::GameObject>> selecteds;  // by GameMode value

protected:
    void Awake() override;
};

class MapUI : public eng::Component {
    ENG_COMPONENT(MapUI);

    void ShowMap(bool b);
    void ShowMapSelf();
    void StartGame();
    void MapBtnResponse();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<MapUI> mapScript;
    inline static int mapIndex = 1;        // the chosen map, 1-based
    inline static int activeMapIndex = 1;  // not read

    eng::Ref<eng::GameObject> mapUI;
    eng::Ref<eng::UISprite> map;  // the picture that the wipe fills away and back
    eng::Ref<eng::UILabel> unLockDesc;
    bool bChange = false;
    bool bOpen = false;
    bool bPress = false;
    float a = 0.01f;  // wipe step; never reset, so later wipes run faster
    std::string mapName;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    eng::Routine Wipe();
    /// One step of the wipe; what the routine runs every 0.05 s.
    void WipeStep();
};

/// A stand-alone picture wipe driven by the scene's buttons (MapChange1 to MapChange5).
class MapTween : public eng::Component {
    ENG_COMPONENT(MapTween);

    void MapChange1() { Change("map1"); }
    void MapChange2() { Change("map2"); }
    void MapChange3() { Change("map3"); }
    void MapChange4() { Change("map4"); }
    void MapChange5() { Change("map5"); }

    eng::Ref<eng::UISprite> map;
    bool bChange = false;
    bool bOpen = false;
    bool bPress = true;  // ready for a new wipe
    std::string mapName;
    float a = 0.01f;

protected:
    void Update() override;

private:
    void Change(const std::string& name);
};

class LevelUI : public eng::Component {
    ENG_COMPONENT(LevelUI);

    void ShowLevel(bool b);
    void CreateMap();
    void ShowMapsInfo();
    void ClearMaps();
    void LevelBtnResponse();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<LevelUI> levelUIScript;
    static constexpr int kLevelsPerPage = 7;

    eng::Ref<eng::GameObject> levelUI;
    eng::Ref<eng::GameObject> mapSprite;  // the page template, hidden
    eng::Ref<eng::GameObject> selected;   // the selection marker
    std::vector<eng::Ref<eng::GameObject>> mapsArray;

protected:
    void Awake() override;
};

class LevelInfoUI : public eng::Component {
    ENG_COMPONENT(LevelInfoUI);

    void ShowLevelInfo();
    void LevelSelectedBtnResponse();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<LevelInfoUI> levelInfoUIScript;
    eng::Ref<eng::GameObject> levelSelectedUI;
    eng::Ref<eng::UILabel> task1, task2, task3, title;
    eng::Ref<eng::TweenScale> bgScale;

protected:
    void Awake() override;
};

class ProgressUI : public eng::Component {
    ENG_COMPONENT(ProgressUI);

    void ShowProgressUI();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<ProgressUI> progressUIScript;
    eng::Ref<eng::GameObject> progressUI;
    eng::Ref<eng::UISlider> slider;

protected:
    void Awake() override;
    void OnGUI() override;
};

class SettingUI : public eng::Component {
    ENG_COMPONENT(SettingUI);

    void ShowSetting();
    void SettingBtnResponse();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<SettingUI> settingUIScript;
    eng::Ref<eng::GameObject> settingUI, soundOn, soundOff;
    eng::Ref<eng::UISlider> sensitivity;
    eng::Ref<eng::TweenScale> ts;
    int preState = 0;

protected:
    void Awake() override;
};

class KeFu : public eng::Component {
    ENG_COMPONENT(KeFu);

    void ShowKeFu();
    void KeFuBtnResponse();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<KeFu> keFuScript;
    eng::Ref<eng::GameObject> keFuObj;
    int preState = 0;

protected:
    void Awake() override;
};

class GCountAndAiUI : public eng::Component {
    ENG_COMPONENT(GCountAndAiUI);

    /// False hides the popup; true does nothing (nothing in the game fills or shows it).
    void ShowQAiCountSetting(bool b);
    void ResponseShowQAiCountSettingBtn() {}
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<GCountAndAiUI> gCountAndAiUI;
    eng::Ref<eng::GameObject> settingGCAIUI;

protected:
    void Awake() override;
};

/// Binds the router's and the top bar's operations of the older screens, the armory and the popups.
void BindClassicScreenOps();
