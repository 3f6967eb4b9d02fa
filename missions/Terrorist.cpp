#include "missions/Terrorist.h"

ENG_DESCRIBE(Terrorist) { d.Base<RoleI>(); }
