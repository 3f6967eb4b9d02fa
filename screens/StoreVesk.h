#pragma once
// The store hub. For now it registers itself and opens on its weapon tab when the menu scene
// comes back after a mission; its tabs, level buttons and mission loads come with the screens.

#include <string>

#include "engine/scene/Scene.h"

class StoreVesk : public eng::Component {
    ENG_COMPONENT(StoreVesk);

    /// Opens the hub on its weapon tab (state WEAPON).
    void ShowWeaponTab();
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<StoreVesk> storeScript;
    inline static std::string LScene = "map";  // the last mission scene loaded

protected:
    void Awake() override { storeScript = this; }
};
