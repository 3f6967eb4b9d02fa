#pragma once
// The store hub: it registers itself, and the menu enters its weapon tab's state when the menu scene
// comes back after a mission. Stand-in: no tabs, level buttons or mission loads until the store
// screens are built.

#include <string>

#include "engine/scene/Scene.h"

class StoreVesk : public eng::Component {
    ENG_COMPONENT(StoreVesk);

    /// Enters the weapon tab's state (WEAPON); there is no tab to show yet.
    void ShowWeaponTab();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<StoreVesk> storeScript;
    inline static std::string LScene = "map";  // the last mission scene loaded

protected:
    void Awake() override { storeScript = this; }
};
