#pragma once
// The zombie mission's manager. For now it registers itself when it wakes and answers the mission
// dispatch; its waves, quotas and win checks come with the missions subsystem.

#include "engine/scene/Scene.h"

class ZombieQModeManager : public eng::Component {
    ENG_COMPONENT(ZombieQModeManager);

    /// Starts the mission of this mode.
    void CreateQZombies();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<ZombieQModeManager> zombieQModeManager;
    inline static int curSelectLevel = 1;

protected:
    void Awake() override { zombieQModeManager = this; }
};
