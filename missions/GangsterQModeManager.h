#pragma once
// The competitive mission's manager. For now it registers itself when it wakes and answers the mission
// dispatch; its waves, quotas and win checks come with the missions subsystem.

#include "engine/scene/Scene.h"

class GangsterQModeManager : public eng::Component {
    ENG_COMPONENT(GangsterQModeManager);

    /// Starts the mission of this mode.
    void CreateQGangsters();
    static void ResetStatics();

    inline static eng::Ref<GangsterQModeManager> gangsterQModeManager;
    inline static int ai = 1;  // AI level of the mode's gangsters

protected:
    void Awake() override { gangsterQModeManager = this; }
};
