#pragma once
// The mission scene's sound bank. For now it only registers itself; its clips and play
// operations come with the sound subsystem.

#include "engine/scene/Scene.h"

class GameSoundResPlayR : public eng::Component {
    ENG_COMPONENT(GameSoundResPlayR);

    inline static eng::Ref<GameSoundResPlayR> gameSoundResPlayR;

protected:
    void Awake() override { gameSoundResPlayR = this; }
};
