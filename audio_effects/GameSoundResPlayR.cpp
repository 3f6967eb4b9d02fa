#include "audio_effects/GameSoundResPlayR.h"

ENG_DESCRIBE(GameSoundResPlayR) {}
