#pragma once
// The weapons' muzzle flash: answers the "Shoot" message by showing the renderers on its object
// and below it for a moment, turned to a random roll so no two flashes look alike.

#include "engine/scene/Scene.h"

class MuzzleFlash : public eng::Component {
    ENG_COMPONENT(MuzzleFlash);

    /// Shows the flash for `duration` seconds of game time; a new shot restarts it.
    void Shoot();
    bool IsShowing() const { return hideAt > 0.0f; }

    float duration = 0.05f;  // seconds the flash stays visible

protected:
    void Awake() override { SetVisible(false); }
    void Update() override;

private:
    void SetVisible(bool on);

    float hideAt = 0.0f;  // game time the flash goes out; 0 while hidden
};
