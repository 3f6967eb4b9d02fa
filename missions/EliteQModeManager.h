#pragma once
// The elite mission's manager: it registers itself when it wakes and answers the mission dispatch.
// Stand-in: no waves, quotas or win checks until the missions are built.

#include "engine/scene/Scene.h"

class EliteQModeManager : public eng::Component {
    ENG_COMPONENT(EliteQModeManager);

    /// Stand-in: logs the call; spawns nothing until the missions are built.
    void CreateQGAndZ();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<EliteQModeManager> eliteQModeManager;

protected:
    void Awake() override { eliteQModeManager = this; }
};
