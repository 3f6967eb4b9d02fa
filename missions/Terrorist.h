#pragma once
// Terrorist: a gangster of the gangster missions on the animator-driven enemy base. Stand-in until the
// terrorists are built: the gun kind the spawners set, and the base's role machine.

#include "missions/GType.h"
#include "missions/RoleI.h"

class Terrorist : public RoleI {
    ENG_COMPONENT(Terrorist);

    void SetGType(int g) { gtType = g; }

    int gtType = GType::GTAK47;  // set by the spawner; chooses the sound messages
};
