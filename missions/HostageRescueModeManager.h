#pragma once
// The hostage-rescue mission's manager: it registers itself when it wakes and answers the mission dispatch.
// Stand-in: no waves, quotas or win checks until the missions are built.

#include "engine/scene/Scene.h"

class HostageRescueModeManager : public eng::Component {
    ENG_COMPONENT(HostageRescueModeManager);

    /// Stand-in: logs the call; spawns nothing until the missions are built.
    void CreateQGangsters();
    /// The check after a kill. Stand-in: logs the call.
    void CheckQGangsters();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<HostageRescueModeManager> hostageRescueModeManager;
    inline static int ai = 1;              // AI level of the mode's gangsters
    inline static int curSelectLevel = 2;  // the hostage mode starts at level 2
    // Kills and head-shot kills of the running mission: the enemies' death handlers raise them, the
    // HUD and the result screen read them, the next mission start clears them.
    inline static int killedCount = 0;
    inline static int headshots = 0;
    inline static bool rescueingHostag = false;  // a hostage is being rescued

protected:
    void Awake() override { hostageRescueModeManager = this; }
};
