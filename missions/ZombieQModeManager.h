#pragma once
// The zombie mission's manager: it registers itself when it wakes and answers the mission dispatch.
// Stand-in: no waves, quotas or win checks until the missions are built.

#include "engine/scene/Scene.h"

class ZombieQModeManager : public eng::Component {
    ENG_COMPONENT(ZombieQModeManager);

    /// Stand-in: logs the call; spawns nothing until the missions are built.
    void CreateQZombies();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<ZombieQModeManager> zombieQModeManager;
    inline static int curSelectLevel = 1;

protected:
    void Awake() override { zombieQModeManager = this; }
};
