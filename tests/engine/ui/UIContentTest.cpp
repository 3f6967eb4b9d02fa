// Screens built from content: every toolkit type and its bindings load from a scene file.

#include "engine/scene/SceneLoader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIButton.h"
#include "engine/ui/UIEventListener.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISlider.h"
#include "engine/ui/UITweener.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/LogCapture.h"

namespace uitest {
namespace {

// The scene is inline JSON, so one load covers components, their fields, nesting and a link
// between two objects. The checks then read back values that differ from plain zeros where they
// can, which shows that a field was really bound by its name. Renaming a field in the engine
// breaks this test just as it would break content.
TEST_F(UiTest, AScreenOfEveryToolkitTypeLoadsFromContent) {
    // Capturing starts before the load, so that messages from loading can be printed with a failed
    // check.
    testsupport::LogCapture log;
    // Enum fields are written as numbers, so the order of the enumerators is part of the content
    // format: movement 0, style 2 and type 1 are read back below as Horizontal, PingPong and
    // Filled. The "@UI Root/Store" value is a reference to another object by its path from the
    // root.
    const auto result = eng::SceneLoader::LoadText(R"({"objects": [
      {"name": "UI Root", "components": [{"type": "UIRoot"}], "children": [
        {"name": "Store", "components": [{"type": "Recorder"}]},
        {"name": "List", "components": [
           {"type": "UIPanel", "fields": {"alpha": 0.5, "clipping": true, "clipRegion": [0, 10, 300, 200],
                                          "clipOffset": [4, 5, 0]}},
           {"type": "UIScrollView", "fields": {"movement": 0, "restrictWithinPanel": false}},
           {"type": "TweenAlpha", "fields": {"from": 0, "to": 1, "duration": 0.5, "style": 2}}],
         "children": [
           {"name": "Grid", "components": [{"type": "UIGrid", "fields": {"cellWidth": 76, "maxPerLine": 4}}],
            "children": [
              {"name": "Weapon0", "components": [
                 {"type": "UISprite"}, {"type": "UIButton"}, {"type": "UIDragScrollView"},
                 {"type": "UIEventListener", "fields": {"clickTarget": "@UI Root/Store", "clickMethod": "Clicked"}}]}]}]},
        {"name": "Bar", "components": [{"type": "UIProgressBar", "fields": {"value": 0.25}}]}]},
      {"name": "Canvas", "components": [
         {"type": "Canvas"}, {"type": "CanvasScaler", "fields": {"uiScaleMode": 1, "matchWidthOrHeight": 1}}],
       "children": [
         {"name": "Promo", "components": [
            {"type": "RectTransform", "fields": {"size": [64, 64, 0]}},
            {"type": "Image", "fields": {"color": [1, 0, 0, 1], "type": 1, "fillAmount": 0.5}},
            {"type": "Text", "fields": {"text": "More", "fontSize": 18}},
            {"type": "Button", "fields": {"interactable": false}}]}]}]})",
                                                   "store.json");
    // This one stops the test, because the lookups below need the loaded objects. The error list
    // is checked without stopping, so wrong values still show up beside it.
    ASSERT_TRUE(result.ok) << log.All();
    EXPECT_TRUE(result.errors.empty()) << log.All();

    const auto* panel = eng::GameObject::Find("UI Root/List")->GetComponent<eng::UIPanel>();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->clipRegion, glm::vec4(0, 10, 300, 200));
    EXPECT_EQ(panel->clipOffset, glm::vec3(4, 5, 0));
    // Read before the test runs a frame: the TweenAlpha on the same object goes from 0 to 1, so
    // the loaded 0.5 is checked while it is still the content's own value.
    EXPECT_FLOAT_EQ(panel->alpha, 0.5f);
    EXPECT_EQ(panel->GetComponent<eng::UIScrollView>()->movement, eng::UIScrollView::Movement::Horizontal);
    EXPECT_EQ(panel->GetComponent<eng::TweenAlpha>()->style, eng::UITweener::Style::PingPong);
    // The path goes down through the children with slashes, so this also proves that the nested
    // "children" arrays became a hierarchy.
    EXPECT_FLOAT_EQ(eng::GameObject::Find("UI Root/List/Grid")->GetComponent<eng::UIGrid>()->cellWidth,
                    76.0f);
    EXPECT_FLOAT_EQ(eng::GameObject::Find("UI Root/Bar")->GetComponent<eng::UIProgressBar>()->value, 0.25f);
    const auto* image = eng::GameObject::Find("Canvas/Promo")->GetComponent<eng::Image>();
    EXPECT_EQ(image->type, eng::Image::Type::Filled);
    EXPECT_FALSE(eng::GameObject::Find("Canvas/Promo")->GetComponent<eng::Button>()->interactable);
    EXPECT_EQ(eng::GameObject::Find("Canvas/Promo")->GetComponent<eng::Text>()->text, "More");

    // The bound row reaches the store screen when it is pressed.
    EXPECT_TRUE(eng::PressButtonByName("Weapon0"));
    // Weapon0 carries no Recorder, so its own press, release and click leave no entry. The single
    // entry comes from the Recorder on Store, called through clickTarget and clickMethod.
    EXPECT_EQ(Recorder::events, std::vector<std::string>{"Store:bound"});
}

// Each object here lacks the partner its component needs: a widget to fade, a scroll view to drag,
// a panel to scroll, a target to call. The messages must name both the component type and the
// object, since that is what leads an author back to the faulty entry in the scene.
TEST_F(UiTest, ToolkitPartsThatCanDoNothingSayWhy) {
    testsupport::LogCapture log;
    const auto result = eng::SceneLoader::LoadText(R"({"objects": [
      {"name": "Fade", "components": [{"type": "TweenAlpha"}]},
      {"name": "Row", "components": [{"type": "UIDragScrollView"}]},
      {"name": "List", "components": [{"type": "UIScrollView"}]},
      {"name": "Key", "components": [{"type": "UIEventListener", "fields": {"clickMethod": "PressKey"}}]}]})",
                                                   "broken.json");
    // A missing partner is not a load failure; the scene still loads and the parts complain in the
    // log.
    ASSERT_TRUE(result.ok);
    // One frame runs before the log is read, so a part may complain during the load or in its
    // first frame.
    eng::Engine::Frame(0.02);
    EXPECT_TRUE(log.Contains("TweenAlpha on \"Fade\": no widget or panel on the object")) << log.All();
    EXPECT_TRUE(log.Contains("UIDragScrollView on \"Row\": no scroll view")) << log.All();
    EXPECT_TRUE(log.Contains("UIScrollView on \"List\": no UIPanel on the object")) << log.All();
    // The method name is quoted as well, because a listener with a method and no target would
    // otherwise look like one with no binding at all.
    EXPECT_TRUE(log.Contains("UIEventListener on \"Key\": clickMethod \"PressKey\" has no target"))
        << log.All();
}

}  // namespace
}  // namespace uitest
