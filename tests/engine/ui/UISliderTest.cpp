// Sliders: the value follows the finger that holds the slider, drives the bar's fill and notifies
// its binding; the touched flag is what the zoom slider's owner reads.

#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace uitest {
namespace {

using eng::TouchPhase;

TEST_F(UiTest, ASliderFollowsItsFingerAndNotifiesEachChange) {
    eng::GameObject* root = MakeRoot();
    // 200 x 40 units from (500, 100); the HUD's zoom slider.
    eng::GameObject* zoom = MakeButton("CameraSlider", {500, 100}, {200, 40}, 0, root);
    eng::GameObject* fill = eng::GameObject::Create("Fill");
    fill->transform()->SetParent(zoom->transform(), false);
    auto* bar = fill->AddComponent<eng::UISprite>();
    eng::GameObject* hud = eng::GameObject::Create("HUD");
    hud->AddComponent<Recorder>();

    auto* slider = zoom->AddComponent<eng::UISlider>();
    slider->foreground = bar;
    slider->changeTarget = hud;
    slider->changeMethod = "Clicked";
    slider->SetValue(0.0f);
    Recorder::events.clear();

    Dispatch({At(0, {550, 120}, TouchPhase::Began)});
    EXPECT_TRUE(slider->touched());
    EXPECT_FLOAT_EQ(slider->value, 0.25f);
    EXPECT_FLOAT_EQ(bar->fillAmount, 0.25f);
    Dispatch({At(0, {900, 300}, TouchPhase::Moved, {350, 180})});  // past the end: clamped
    EXPECT_FLOAT_EQ(slider->value, 1.0f);
    Dispatch({At(0, {900, 300}, TouchPhase::Stationary)});
    Dispatch({At(0, {900, 300}, TouchPhase::Ended)});
    EXPECT_FALSE(slider->touched());
    EXPECT_FLOAT_EQ(slider->value, 1.0f);

    // One notification per change; setting the same value again is no change.
    slider->SetValue(1.0f);
    slider->vertical = true;
    Dispatch({At(1, {600, 110}, TouchPhase::Began)});  // a quarter of the way up
    EXPECT_FLOAT_EQ(slider->value, 0.25f);
    const std::vector<std::string> expected{
        "CameraSlider:press",   "HUD:bound",          "CameraSlider:drag", "HUD:bound",
        "CameraSlider:release", "CameraSlider:press", "HUD:bound"};
    EXPECT_EQ(Recorder::events, expected);

    // A scripted press leaves the value where it is.
    Dispatch({At(1, {600, 110}, TouchPhase::Ended)});
    EXPECT_TRUE(eng::PressButtonByName("CameraSlider"));
    EXPECT_FLOAT_EQ(slider->value, 0.25f);
    EXPECT_FALSE(slider->touched());
}

TEST_F(UiTest, ContentSliderValuesAreClampedWhenTheyWake) {
    const auto result = eng::SceneLoader::LoadText(R"({"objects": [
      {"name": "Health", "components": [{"type": "UISlider", "fields": {"value": 3.5, "foreground": "@Health/Bar"}}],
       "children": [{"name": "Bar", "components": [{"type": "UISprite", "fields": {"fillAmount": 0.2}}]}]}]})",
                                                   "health.json");
    ASSERT_TRUE(result.ok);
    EXPECT_TRUE(result.errors.empty());
    const auto* slider = eng::GameObject::Find("Health")->GetComponent<eng::UISlider>();
    EXPECT_FLOAT_EQ(slider->value, 1.0f);
    EXPECT_FLOAT_EQ(slider->foreground->fillAmount, 1.0f);
}

}  // namespace
}  // namespace uitest
