#pragma once
// Two small screens beside the store hub: the map picker, whose map buttons choose a map and open the
// hub's level tab, and the mission brief, which the hub's launch opens in the hostage and bomb modes:
// it shows the mission's tasks and loads the mission scene at once behind its bar.

#include <string>

#include "engine/scene/Scene.h"

namespace eng {
class UILabel;
class UISlider;
}  // namespace eng

class MapVesk : public eng::Component {
    ENG_COMPONENT(MapVesk);

    void ShowMap();
    void HideMap();
    void OnClick(eng::GameObject* pressed);
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<MapVesk> mapScript;
    eng::Ref<eng::GameObject> mapVesk;  // the picker's object

protected:
    void Awake() override;
};

class LevelInfoVesk : public eng::Component {
    ENG_COMPONENT(LevelInfoVesk);

    /// True opens the brief and starts the mission load; false closes it.
    void ShowLevelInfo(bool bShow);
    void ShowProgressUI();
    void OnClick(eng::GameObject* pressed);
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<LevelInfoVesk> levelInfoVesk;
    inline static std::string LScene = "map";  // the scene it last loaded

    eng::Ref<eng::GameObject> levelInfo;  // the brief's object
    eng::Ref<eng::UILabel> task;
    eng::Ref<eng::UILabel> task2;
    eng::Ref<eng::UISlider> slider;

protected:
    void Start() override;
    void OnGUI() override;

private:
    /// Stores the view settings and starts the load, unless a scene load is already pending.
    void StartLoad();
    eng::Routine LoadRoutine();
};

/// True while a scene load has been started and has neither been activated nor failed.
bool SceneLoadPending();
