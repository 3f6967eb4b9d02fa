#pragma once
// ZBSound: a zombie's voice. It roars at random intervals drawn from the zombie's roar time, plays the
// attack and hit sounds the zombie code asks for, and when the zombie dies plays its death sound and
// removes the body (a boss's body stays).

#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/Scene.h"

class ZombieQ;

class ZBSound : public eng::Component {
    ENG_COMPONENT(ZBSound);

    /// A random attack clip, when sound is on and the attack source is idle.
    void ZombieAttackSound();
    /// The hit clip, when sound is on and the hit source is idle.
    void ZombieHitedSound();
    /// Delayed call: a random roar when the voice is idle, then the next one. With sound off it
    /// stops for good.
    void ZombieSound();

    // ---- Content ----------------------------------------------------------------------------------
    std::vector<eng::AudioClipPtr> zombieSound;   // roars
    std::vector<eng::AudioClipPtr> zombieDie;     // death sounds
    std::vector<eng::AudioClipPtr> zombieAttack;  // blows
    eng::AudioClipPtr hited;

    // ---- State ------------------------------------------------------------------------------------
    eng::Ref<eng::AudioSource> zombieAudio;  // voice
    eng::Ref<eng::AudioSource> zombieAttackAudio;
    eng::Ref<eng::AudioSource> zombieHitedAudio;
    eng::Ref<ZombieQ> zombieQ;
    bool bDeath = false;  // the death sound has played

protected:
    void Awake() override;
    void Update() override;

private:
    eng::AudioSource* AddSource();
    void ScheduleRoar();
};
