#pragma once
// The bomb-defusal mission's manager: it registers itself when it wakes and answers the mission dispatch.
// Stand-in: no waves, quotas or win checks until the missions are built.

#include "engine/scene/Scene.h"

class BreakBombModeManager : public eng::Component {
    ENG_COMPONENT(BreakBombModeManager);

    /// Stand-in: logs the call; spawns nothing until the missions are built.
    void CreateQGangsters();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<BreakBombModeManager> breakBombModeManager;
    inline static int ai = 1;  // AI level of the mode's gangsters
    inline static int curSelectLevel = 1;

protected:
    void Awake() override { breakBombModeManager = this; }
};
