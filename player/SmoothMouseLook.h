#pragma once
// The view turned by touches on the right of the screen. For now it places the player at the
// map's spawn point when it wakes; turning, smoothing and recoil come with the player.

#include "engine/scene/Scene.h"

class SmoothMouseLook : public eng::Component {
    ENG_COMPONENT(SmoothMouseLook);
    inline static eng::Ref<SmoothMouseLook> smoothMouseLook;

protected:
    void Awake() override;
    void Start() override { smoothMouseLook = this; }
};
