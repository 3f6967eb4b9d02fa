#include "player/ArmR.h"

ENG_DESCRIBE(ArmR) { d.Field("lSize", &ArmR::lSize); }
