/*
 * Three sources, all made on wake, keep the roar, the blow and the hit sound from cutting one
 * another off; a request that finds its own source still playing is dropped, not queued. The roar
 * is a chain of delayed calls in which each call books the next. Death is polled in Update from
 * the zombie's role state and sounded through the shared sound bank.
 */
#include "audio_effects/ZBSound.h"

#include "audio_effects/GameSoundResPlayR.h"
#include "core/GamePlayR.h"
#include "core/GameR.h"
#include "missions/ZombieQ.h"

ENG_DESCRIBE(ZBSound) {
    d.Field("zombieSound", &ZBSound::zombieSound);
    d.Field("zombieDie", &ZBSound::zombieDie);
    d.Field("zombieAttack", &ZBSound::zombieAttack);
    d.Field("hited", &ZBSound::hited);
    d.Method("ZombieSound", &ZBSound::ZombieSound);
}

namespace {
const eng::AudioClipPtr* Pick(const std::vector<eng::AudioClipPtr>& clips) {
    if (clips.empty()) return nullptr;
    // The index must stay below size(), so this counts on Range leaving out its upper bound: three
    // clips give 0, 1 or 2.
    return &clips[eng::Random::Range(0, static_cast<int>(clips.size()))];
}

void PlayOn(eng::AudioSource* source, const eng::AudioClipPtr& clip) {
    if (!source || !clip) return;
    source->clip = clip;
    source->Play();
}
}  // namespace

eng::AudioSource* ZBSound::AddSource() {
    eng::AudioSource* source = gameObject()->AddComponent<eng::AudioSource>();
    source->loop = false;
    source->playOnAwake = false;
    source->volume = 1.0f;
    source->rolloffMode = eng::AudioRolloffMode::Logarithmic;
    source->spatialBlend = 1.0f;  // distant zombies sound quieter
    return source;
}

void ZBSound::Awake() {
    zombieAudio = AddSource();
    zombieAttackAudio = AddSource();
    zombieHitedAudio = AddSource();
    // Looked up before the first ScheduleRoar, which reads the roar range from it and uses the
    // default range when there is none.
    zombieQ = GetComponent<ZombieQ>();
    ScheduleRoar();
}

void ZBSound::ScheduleRoar() {
    const ZombieQ* zombie = zombieQ.Get();
    const float low = zombie ? zombie->RoarMin() : ZombieQ::kDefaultRoarMin;
    const float high = zombie ? zombie->RoarMax() : ZombieQ::kDefaultRoarMax;
    Invoke("ZombieSound", eng::Random::Range(low, high));
}

void ZBSound::ZombieSound() {
    if (!GameR::bSound) return;  // silent for the rest of its life
    eng::AudioSource* voice = zombieAudio.Get();
    if (voice && !voice->isPlaying())
        if (const eng::AudioClipPtr* roar = Pick(zombieSound)) PlayOn(voice, *roar);
    // Reached also when the voice was busy or there is no roar clip, so one skipped roar does not
    // end the chain.
    ScheduleRoar();
}

void ZBSound::ZombieAttackSound() {
    if (!GameR::bSound) return;
    eng::AudioSource* source = zombieAttackAudio.Get();
    if (source && !source->isPlaying())
        if (const eng::AudioClipPtr* blow = Pick(zombieAttack)) PlayOn(source, *blow);
}

void ZBSound::ZombieHitedSound() {
    if (!GameR::bSound) return;
    eng::AudioSource* source = zombieHitedAudio.Get();
    if (source && !source->isPlaying()) PlayOn(source, hited);
}

void ZBSound::Update() {
    const ZombieQ* zombie = zombieQ.Get();
    if (bDeath || !zombie || zombie->roleState != RoleState::Die) return;
    GameSoundResPlayR* bank = GamePlayR::gameSoundResPlay.Get();
    if (GameR::bSound) {
        // The bank plays the clip because this object, with its own sources, is destroyed below
        // unless it is a boss.
        if (bank)
            if (const eng::AudioClipPtr* death = Pick(zombieDie)) bank->PlayZDie(*death);
        bDeath = true;
    }
    if (bank) bank->PlayZExplosion();
    if (zombie->zmb != ZMB::Boss) eng::Destroy(gameObject());
}
