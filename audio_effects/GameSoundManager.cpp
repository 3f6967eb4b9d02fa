#include "audio_effects/GameSoundManager.h"

#include "audio_effects/GameSoundResR.h"
#include "audio_effects/SoundPlay.h"
#include "core/GameR.h"

ENG_DESCRIBE(GameSoundManager) {}

void GameSoundManager::Start() {
    eng::AudioSource* source = soundplay::AddSource(gameObject(), eng::AudioRolloffMode::Linear);
    source->loop = true;
    gameAudio = source;
}

void GameSoundManager::Update() {
    eng::AudioSource* source = gameAudio.Get();
    if (!source) return;
    if (GameR::tmpgameState != GameState::GAMEPLAY && GameR::bSound) {
        // The bank is gone while its scene unloads (or was never there): no music to play then.
        const GameSoundResR* bank = GameR::gameSoundRes.Get();
        if (!bank || !bank->menuSound) return;
        if (source->isPlaying() && source->clip == bank->menuSound) return;
        soundplay::PlayOn(source, bank->menuSound);
    } else if (source->isPlaying()) {
        source->Stop();
    }
}
