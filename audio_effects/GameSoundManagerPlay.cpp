#include "audio_effects/GameSoundManagerPlay.h"

#include "audio_effects/GameSoundResPlayR.h"
#include "audio_effects/SoundPlay.h"
#include "core/GamePlayR.h"
#include "core/GameR.h"

ENG_DESCRIBE(GameSoundManagerPlay) { d.Field("sRandow", &GameSoundManagerPlay::sRandow); }

void GameSoundManagerPlay::Start() {
    // Not looping: outside play the music restarts in the first frame after it ends.
    gameAudio = soundplay::AddSource(gameObject(), eng::AudioRolloffMode::Linear, 0.0f, 0.0f);
}

void GameSoundManagerPlay::Update() {
    eng::AudioSource* source = gameAudio.Get();
    if (!source) return;
    if (!GameR::bSound) {
        if (source->isPlaying()) source->Stop();
        return;
    }
    // The bank is gone while its scene unloads: the music holds until the next scene's bank.
    const GameSoundResPlayR* bank = GamePlayR::gameSoundResPlay.Get();
    if (!bank) return;
    if (GameR::tmpgameState != GameState::GAMEPLAY) {
        if (source->isPlaying() && source->clip == bank->menuSound) return;
        soundplay::PlayOn(source, bank->menuSound);
    } else if (!source->isPlaying()) {
        soundplay::PlayOn(source, soundplay::RandomOf(bank->surroundings2));
    }
}
