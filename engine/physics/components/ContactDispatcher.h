#pragma once
// Engine-internal delivery of a physics step's trigger and collision events to the ICollisionListener
// components of the objects involved.

#include <vector>

#include "engine/physics/PhysicsTypes.h"

namespace eng {

class ContactDispatcher {
public:
    /// Resolves every event to live colliders first, then calls the listeners, so callbacks that
    /// remove, disable or destroy things never leave a later event pointing at something gone.
    static void Deliver(const std::vector<physics::ContactEvent>& events);
};

}  // namespace eng
