#pragma once
// A mission scene's music: the bank's `menuSound` outside play, a random ambience clip during play
// (a new one each time the last has ended), nothing while the sound switch is off.

#include "engine/scene/Scene.h"

namespace eng {
class AudioSource;
}

class GameSoundManagerPlay : public eng::Component {
    ENG_COMPONENT(GameSoundManagerPlay);

    eng::Ref<eng::AudioSource> gameAudio;  // the music source, made when it starts
    int sRandow = -1;                      // not used

protected:
    void Start() override;
    void Update() override;
};
