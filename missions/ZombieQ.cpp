#include "missions/ZombieQ.h"

ENG_DESCRIBE(ZombieQ) { d.Base<RoleImp>(); }
