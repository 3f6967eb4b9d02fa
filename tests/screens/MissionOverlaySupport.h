#pragma once
// Shared set-up of the mission overlay tests (HUD, notices, pause, result): the catalogues and
// registries over an empty in-memory store, the play state, widgets made on the fly, and mission
// counters the tests set in place of the mode managers'.

#include <string>

#include "ScreensTestSupport.h"
#include "screens/ModeCounters.h"

namespace eng {
class GameObject;
class UILabel;
class UISlider;
class UISprite;
}  // namespace eng

namespace screenstest {

class MissionOverlayTest : public ScreensTest {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A label on an object of its own, under a row object named `name` + "Row" (the rows the HUD
    /// shows and hides are the labels' parents).
    static eng::UILabel* Label(const std::string& name);
    static eng::UISprite* Sprite(const std::string& name);
    /// A bar: a slider with a foreground sprite.
    static eng::UISlider* Bar(const std::string& name);
    static eng::GameObject* Object(const std::string& name, bool active = true);
    /// Sets the current mode and answers every mission counter query for it with `counters`.
    void Mission(int mode);

    ModeCounters counters;  // what the screens read as the running mission's counters
    int level = 1;          // the selected level behind counters.level
    float playTime = 0.0f;  // the mission start behind counters.playTime
};

}  // namespace screenstest
