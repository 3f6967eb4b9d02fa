#pragma once
// The level mission's manager: it registers itself when it wakes and answers the mission dispatch.
// Stand-in: no waves, quotas or win checks until the missions are built.

#include "engine/scene/Scene.h"

class LevelModeManager : public eng::Component {
    ENG_COMPONENT(LevelModeManager);

    /// Stand-in: logs the call; spawns nothing until the missions are built.
    void CreateQGangsters();
    /// The check after a kill (a routine: the dying gangster starts it on itself). Stand-in: logs the call.
    eng::Routine CheckQGangsters();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<LevelModeManager> levelModeManager;
    inline static int curSelectLevel = 1;  // level to play; also picks the player's spawn point in every mode
    // Kills and head-shot kills of the running mission: the enemies' death handlers raise them, the
    // HUD and the result screen read them, the next mission start clears them.
    inline static int killedCount = 0;
    inline static int headshots = 0;

protected:
    void Awake() override { levelModeManager = this; }
};
