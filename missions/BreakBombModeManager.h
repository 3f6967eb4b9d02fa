#pragma once
// The bomb-defusal mission's manager. For now it registers itself when it wakes and answers the mission
// dispatch; its waves, quotas and win checks come with the missions subsystem.

#include "engine/scene/Scene.h"

class BreakBombModeManager : public eng::Component {
    ENG_COMPONENT(BreakBombModeManager);

    /// Starts the mission of this mode.
    void CreateQGangsters();
    static void ResetStatics();

    inline static eng::Ref<BreakBombModeManager> breakBombModeManager;
    inline static int ai = 1;  // AI level of the mode's gangsters
    inline static int curSelectLevel = 1;

protected:
    void Awake() override { breakBombModeManager = this; }
};
