#pragma once
// Holder of the one player profile of the process, created on first use and kept until exit.
// The class is also the simple player setup's component; its two scene references sit here.

#include <memory>

#include "core/PlayerR.h"

namespace eng {
class GameObject;
}

class PlayerRManager {
public:
    /// The profile; the first call of the process creates it from the store.
    static PlayerR* GetPlayer();
    /// Drops the profile and the scene references (the next GetPlayer loads a new profile).
    static void ResetStatics();

    inline static std::unique_ptr<PlayerR> player;
    inline static eng::GameObject* armObj = nullptr;       // arms model, tagged "Arms"; not owned
    inline static eng::GameObject* sightObject = nullptr;  // scope overlay, tagged "Sight"; not owned
};
