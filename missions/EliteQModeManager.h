#pragma once
// The elite mission's manager: it registers itself when it wakes and answers the mission dispatch.
// Stand-in: no waves, quotas or win checks until the missions are built.

#include "engine/scene/Scene.h"

class EliteQModeManager : public eng::Component {
    ENG_COMPONENT(EliteQModeManager);

    /// Stand-in: logs the call; spawns nothing until the missions are built.
    void CreateQGAndZ();
    /// The check after a kill. Stand-in: logs the call.
    void CheckQAndC();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<EliteQModeManager> eliteQModeManager;
    // Kills and head-shot kills of the running mission: the enemies' death handlers raise them, the
    // HUD and the result screen read them, the next mission start clears them.
    inline static int killedCount = 0;
    inline static int headshots = 0;

protected:
    void Awake() override { eliteQModeManager = this; }
};
