#pragma once
// The menu scene's sound bank. For now it only registers itself; its clips and play
// operations come with the sound subsystem.

#include "engine/scene/Scene.h"

class GameSoundResR : public eng::Component {
    ENG_COMPONENT(GameSoundResR);

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<GameSoundResR> gameSoundRes;

protected:
    void Awake() override { gameSoundRes = this; }
};
