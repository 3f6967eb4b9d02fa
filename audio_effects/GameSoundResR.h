#pragma once
// The menu scene's sound bank. Stand-in: it only registers itself; no clips or play operations until
// the sound banks are built.

#include "engine/scene/Scene.h"

class GameSoundResR : public eng::Component {
    ENG_COMPONENT(GameSoundResR);

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<GameSoundResR> gameSoundRes;

protected:
    void Awake() override { gameSoundRes = this; }
};
