#pragma once
// Egg: the decoy. While one lives the zombies chase it instead of the player; it spins slowly,
// tilted on its side, and removes itself when its lifetime has passed.

#include <glm/vec3.hpp>

#include "engine/scene/Scene.h"

class Egg : public eng::Component {
    ENG_COMPONENT(Egg);

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    glm::vec3 vec3{-90.0f, 0.0f, 0.0f};  // the euler angles it keeps; y follows its spin
    float eggStartTime = 0.0f;

    // The live decoy (one at a time): the zombies read these, the HUD tests bHasEgg and sets liveTime.
    inline static bool bHasEgg = false;
    inline static eng::Ref<eng::Transform> eggTran;
    inline static float liveTime = 20.0f;  // s

protected:
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;
};
