#pragma once
// GangsterQAnim: the clip-animated gangster's clip player driver. It cross-fades to the clip of the
// gangster's state, plays reload and death clips once (a death clip starts once and holds), reports the
// end of a reload ("ReloadComplete") and starts a looping clip again until it is seen playing.

#include <string>

#include "engine/anim/Animation.h"
#include "engine/scene/Scene.h"

class GangsterQAnim : public eng::Component {
    ENG_COMPONENT(GangsterQAnim);

    /// Called with the state's clip at every step of the gangster.
    void playAnimByName(const std::string& animName);

    std::string preAimName;  // the last name handed over
    bool bReload = false;    // a reload clip plays, not yet reported
    bool bTest = false;      // a looping clip was asked for and not yet seen playing
    bool bDeath = false;     // a death clip has started

protected:
    void Awake() override;
    void Update() override;

private:
    eng::Ref<eng::Animation> clips;
};
