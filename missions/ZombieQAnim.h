#pragma once
// ZombieQAnim: the zombie's clip player driver. The zombie hands it the clip of its state every step;
// it starts, cross-fades or leaves the clip, deals one blow at the start of every attack clip, lets a
// hit clip play to its end and reports that end to the zombie ("HitedComplete").

#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/Scene.h"

class ZBSound;
class ZombieQ;

class ZombieQAnim : public eng::Component {
    ENG_COMPONENT(ZombieQAnim);

    /// Called with the state's clip at every step of the zombie.
    void playAnimByName(const std::string& animName);

    std::string preAimName;  // the last name handed over
    bool bHited = false;     // a hit clip is playing
    eng::Ref<ZombieQ> zombieQ;
    eng::Ref<ZBSound> zbSound;

protected:
    void Awake() override;
    void Update() override;

private:
    eng::Ref<eng::Animation> clips;
};
