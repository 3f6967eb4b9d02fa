#pragma once
// Scales an effect's particle system once to the screen, so a burst authored for the 800-unit design
// width looks the same size on every phone.

#include "engine/scene/Scene.h"

/// Scales its particle system's start size and speed once to the screen, so a burst looks the same
/// size on every phone.
class EffectAdapte : public eng::Component {
    ENG_COMPONENT(EffectAdapte);

protected:
    void Start() override;
};
