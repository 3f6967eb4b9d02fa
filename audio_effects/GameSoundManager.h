#pragma once
// The menu scene's music: loops the menu bank's `menuSound` while the game is not in play and the
// sound switch is on, and stops it otherwise.

#include "engine/scene/Scene.h"

namespace eng {
class AudioSource;
}

class GameSoundManager : public eng::Component {
    ENG_COMPONENT(GameSoundManager);

    eng::Ref<eng::AudioSource> gameAudio;  // the music source, made when it starts

protected:
    void Start() override;
    void Update() override;
};
