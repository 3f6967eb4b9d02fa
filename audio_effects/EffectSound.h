#pragma once
// A looping sound that belongs to one effect object: it sounds at the object while the sound switch
// is on and stops while it is off.

#include "engine/audio/AudioClip.h"
#include "engine/scene/Scene.h"

namespace eng {
class AudioSource;
}

class EffectSound : public eng::Component {
    ENG_COMPONENT(EffectSound);

    eng::AudioClipPtr shuijing;        // the loop (content)
    eng::Ref<eng::AudioSource> audio;  // made when it starts

protected:
    void Start() override;
    void Update() override;
};
