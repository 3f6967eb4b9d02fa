#include "audio_effects/EffectsManagerR.h"

ENG_DESCRIBE(EffectsManagerR) {}
