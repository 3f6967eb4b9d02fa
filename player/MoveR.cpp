#include "player/MoveR.h"

ENG_DESCRIBE(MoveR) {}
