#pragma once
// The result screen. Stand-in until the screens are built: it registers itself, logs the title and
// records how the mission ended (state QGAMEOVER, HUD hidden); no stars, rewards or buttons.

#include "engine/scene/Scene.h"

class OverUI : public eng::Component {
    ENG_COMPONENT(OverUI);

    /// The one way a mission ends; the caller sets GameManagerR.bGameOver and bWin first.
    /// On a loss, reason 1 is "TIME UP" and any other value "YOU FAIL".
    static void ShowGameOver(int reason);
    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    inline static eng::Ref<OverUI> overUIScript;
    inline static int lastReason = -1;  // the reason of the last game over; -1 before any
    inline static const char* LScene = "UI2";

protected:
    void Start() override { overUIScript = this; }
};
