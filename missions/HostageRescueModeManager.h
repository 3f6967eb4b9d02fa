#pragma once
// The hostage-rescue mission's manager. For now it registers itself when it wakes and answers the mission
// dispatch; its waves, quotas and win checks come with the missions subsystem.

#include "engine/scene/Scene.h"

class HostageRescueModeManager : public eng::Component {
    ENG_COMPONENT(HostageRescueModeManager);

    /// Starts the mission of this mode.
    void CreateQGangsters();
    static void ResetStatics();

    inline static eng::Ref<HostageRescueModeManager> hostageRescueModeManager;
    inline static int ai = 1;  // AI level of the mode's gangsters
    inline static int curSelectLevel = 2;  // the hostage mode starts at level 2

protected:
    void Awake() override { hostageRescueModeManager = this; }
};
