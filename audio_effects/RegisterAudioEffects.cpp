#include "audio_effects/RegisterAudioEffects.h"

#include "audio_effects/DestroyEffect.h"
#include "audio_effects/EffectsManagerR.h"
#include "audio_effects/GameSoundResPlayR.h"
#include "audio_effects/GameSoundResR.h"
#include "audio_effects/MovingPlatform.h"
#include "core/ExecutionOrderTable.h"
#include "engine/scene/ClassFields.h"

void RegisterAudioEffects() {
    RegisterComponentTypes<GameSoundResR, GameSoundResPlayR, EffectsManagerR, DestroyEffect,
                           MovingPlatform>();
    eng::RegisterClassFields<GameSoundResR>("GameSoundResR");
    eng::RegisterClassFields<GameSoundResPlayR>("GameSoundResPlayR");
}
