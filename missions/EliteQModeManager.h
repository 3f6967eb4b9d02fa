#pragma once
// The elite mission's manager. For now it registers itself when it wakes and answers the mission
// dispatch; its waves, quotas and win checks come with the missions subsystem.

#include "engine/scene/Scene.h"

class EliteQModeManager : public eng::Component {
    ENG_COMPONENT(EliteQModeManager);

    /// Starts the mission of this mode.
    void CreateQGAndZ();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<EliteQModeManager> eliteQModeManager;

protected:
    void Awake() override { eliteQModeManager = this; }
};
