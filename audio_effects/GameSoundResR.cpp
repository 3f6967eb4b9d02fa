#include "audio_effects/GameSoundResR.h"

ENG_DESCRIBE(GameSoundResR) {}
