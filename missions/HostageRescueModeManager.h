#pragma once
// The hostage-rescue mission's manager: it registers itself when it wakes and answers the mission dispatch.
// Stand-in: no waves, quotas or win checks until the missions are built.

#include "engine/scene/Scene.h"

class HostageRescueModeManager : public eng::Component {
    ENG_COMPONENT(HostageRescueModeManager);

    /// Stand-in: logs the call; spawns nothing until the missions are built.
    void CreateQGangsters();
    static void ResetStatics();

    inline static eng::Ref<HostageRescueModeManager> hostageRescueModeManager;
    inline static int ai = 1;              // AI level of the mode's gangsters
    inline static int curSelectLevel = 2;  // the hostage mode starts at level 2

protected:
    void Awake() override { hostageRescueModeManager = this; }
};
