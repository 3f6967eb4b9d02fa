#include "missions/Terrorist2.h"

ENG_DESCRIBE(Terrorist2) { d.Base<RoleI>(); }
