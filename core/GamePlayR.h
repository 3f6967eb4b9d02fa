#pragma once
// The gameplay root's bootstrap: collects the mission scene's shared components from the object
// tagged "Games" when it wakes, and hands over the templates and starts the mission once.

#include "engine/scene/Scene.h"

class GameSoundResPlayR;
class GameResR;
class MoveR;
class EffectsManagerR;
class ArmR;

class GamePlayR : public eng::Component {
    ENG_COMPONENT(GamePlayR);

    /// Fills the class-level fields from the object tagged "Games" (logs what is missing).
    static void CacheSceneParts();
    /// Hands the templates to the catalogues and starts the mission, at most once per component.
    void BeginMission();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    bool bStartGame = false;  // the mission start is due
    bool bGame = false;       // the templates were handed over

    inline static eng::Ref<GameSoundResPlayR> gameSoundResPlay;
    inline static eng::Ref<GameResR> gameRes;
    inline static eng::Ref<MoveR> move;
    inline static eng::Ref<EffectsManagerR> effectsManager;
    inline static eng::Ref<ArmR> arm;

protected:
    void Awake() override { CacheSceneParts(); }
    void Start() override { BeginMission(); }
};
