#pragma once
// ZombieQ: a zombie on the clip-driven enemy base. Stand-in until the zombies are built: the look
// the spawners set, and the base's role machine.

#include "missions/RoleImp.h"

/// The zombie's look, the index of its template in a spawner's list.
struct ZType {
    enum Value : int { Zombie1 = 0, Zombie2 = 1, Boss = 2 };
};

class ZombieQ : public RoleImp {
    ENG_COMPONENT(ZombieQ);

    int zType = ZType::Zombie1;
};
