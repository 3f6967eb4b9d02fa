#pragma once
// The level mission's manager. For now it registers itself when it wakes and answers the mission
// dispatch; its waves, quotas and win checks come with the missions subsystem.

#include "engine/scene/Scene.h"

class LevelModeManager : public eng::Component {
    ENG_COMPONENT(LevelModeManager);

    /// Starts the mission of this mode.
    void CreateQGangsters();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<LevelModeManager> levelModeManager;
    inline static int curSelectLevel = 1;  // level to play; also picks the player's spawn point in every mode

protected:
    void Awake() override { levelModeManager = this; }
};
