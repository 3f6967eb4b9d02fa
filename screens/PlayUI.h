#pragma once
// The mission HUD. For now: it registers itself, reloads the profile from the store, turns the
// banner off and enters the play state when it wakes, and shows or hides its panel. Readouts,
// commands, scope and countdown come with the screens subsystem.

#include "engine/scene/Scene.h"

class PlayUI : public eng::Component {
    ENG_COMPONENT(PlayUI);

    /// Shows (state GAMEPLAY) or hides the HUD panel.
    void ShowPlay(bool bShow);
    /// Refreshes every readout after a change of ammunition, props, coins, health or counters.
    void updatePlayData();
    static void ResetStatics();

    inline static eng::Ref<PlayUI> playUIScript;
    // One-shot commands from the HUD buttons, consumed by the player in its next physics step.
    inline static bool bReload = false;
    inline static bool bJump = false;
    inline static bool bCrouch = false;
    inline static bool bZoom = false;

    eng::Ref<eng::GameObject> playUI;  // the HUD panel
    bool shown = false;

protected:
    void Awake() override;
};
