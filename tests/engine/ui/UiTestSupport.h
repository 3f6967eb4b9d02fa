#pragma once
// Shared set-up of the widget toolkit tests: a reset engine with the toolkit registered, a screen
// size, widgets made in code, and a listener that records what its button hears.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Touch.h"
#include "engine/scene/Scene.h"
#include "engine/ui/IPressListener.h"

namespace uitest {

/// Records every event of its button as "<object>:press" / "release" / "click" / "drag".
class Recorder : public eng::Component, public eng::IPressListener {
    ENG_COMPONENT(Recorder);

    void OnPress(bool pressed) override;
    void OnClick() override;
    void OnDrag(glm::vec2 delta) override;
    /// Message target of click bindings.
    void Clicked();

    inline static std::vector<std::string> events;
    inline static bool sawCurrentButton = true;  // every delivery named this object's button
};

class UiTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    /// A root object with a UIRoot (Stretch, 800 x 480 design).
    eng::GameObject* MakeRoot(const std::string& name = "UI Root");
    /// A sprite with a button and a Recorder, bottom-left anchored and pivoted, so `position` and
    /// `size` are its lower-left corner and size in design units.
    eng::GameObject* MakeButton(const std::string& name, glm::vec2 position, glm::vec2 size, int depth,
                                eng::GameObject* parent);

    static eng::Touch At(int finger, glm::vec2 position, eng::TouchPhase phase,
                         glm::vec2 delta = {0.0f, 0.0f});
    static void Dispatch(std::vector<eng::Touch> touches);
    /// Began in one dispatch, Ended at `release` in the next.
    static void Tap(int finger, glm::vec2 press, glm::vec2 release);
};

}  // namespace uitest
