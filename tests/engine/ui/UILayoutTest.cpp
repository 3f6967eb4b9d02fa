// Layout: design units to pixels on the screens the game ships for, anchors, pivots, scale and the
// inverse placement a floating stick uses.

#include "engine/platform/Screen.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/LogCapture.h"

namespace uitest {
namespace {

using eng::UIRect;
using eng::UIRoot;
using eng::UISprite;

// Allows a thousandth of a pixel, since the corners come out of float scaling. The checks are
// EXPECT, so one bad rectangle reports each wrong component, and `what` tells which loop pass or
// widget it belongs to.
void ExpectRect(const eng::UIScreenRect& r, glm::vec2 min, glm::vec2 size, const std::string& what) {
    EXPECT_NEAR(r.min.x, min.x, 1e-3f) << what;
    EXPECT_NEAR(r.min.y, min.y, 1e-3f) << what;
    EXPECT_NEAR(r.size.x, size.x, 1e-3f) << what;
    EXPECT_NEAR(r.size.y, size.y, 1e-3f) << what;
}

// Sets both anchors to one point, so `size` is the sprite's full size in design units. A test that
// wants a stretched rectangle moves anchorMax afterwards, which turns `size` into a difference
// from the anchored span.
UISprite* AddSprite(eng::GameObject* parent, glm::vec2 anchor, glm::vec2 pivot, glm::vec2 position,
                    glm::vec2 size) {
    eng::GameObject* o = eng::GameObject::Create("Sprite");
    o->transform()->SetParent(parent->transform(), false);
    auto* s = o->AddComponent<UISprite>();
    s->anchorMin = s->anchorMax = {anchor.x, anchor.y, 0.0f};
    s->pivot = {pivot.x, pivot.y, 0.0f};
    s->size = {size.x, size.y, 0.0f};
    s->SetAnchoredPosition(position);
    return s;
}

// Each axis has its own factor: at 1280 x 720 they are 1280 / 800 = 1.6 and 720 / 480 = 1.5. The
// fire button's centre then lands at (1280 - 160, 150) = (1120, 150), and its 120 x 80 units
// become 192 x 120 pixels.
TEST_F(UiTest, DesignUnitsStretchToTheScreenOnEachAxis) {
    const struct {
        int width, height;
        float sx, sy;
    } screens[] = {{800, 480, 1.0f, 1.0f}, {1280, 720, 1.6f, 1.5f}, {1600, 960, 2.0f, 2.0f}};
    eng::GameObject* root = MakeRoot();
    // A fire button anchored to the bottom-right corner, 100 units in from each edge.
    UISprite* fire = AddSprite(root, {1, 0}, {0.5f, 0.5f}, {-100, 100}, {120, 80});
    // The move zone: the left 280 x 300 units.
    UISprite* zone = AddSprite(root, {0, 0}, {0, 0}, {0, 0}, {280, 300});
    // The widgets are made once and only the screen size changes between passes, so a rectangle
    // kept from an earlier size would fail here.
    for (const auto& s : screens) {
        eng::Screen::SetSize(s.width, s.height);
        const std::string what = std::to_string(s.width) + " x " + std::to_string(s.height);
        const glm::vec2 centre{s.width - 100 * s.sx, 100 * s.sy};
        // screenRect starts at the lower-left corner, so half the size (60 x 40 units) comes off
        // the centre. At 1280 x 720 that is (1120 - 96, 150 - 60) = (1024, 90).
        ExpectRect(fire->screenRect(), centre - glm::vec2(60 * s.sx, 40 * s.sy), {120 * s.sx, 80 * s.sy},
                   what);
        // screenPosition gives the pivot's place rather than the corner; with the pivot in the
        // middle, that is the centre.
        EXPECT_NEAR(fire->screenPosition().x, centre.x, 1e-3f) << what;
        ExpectRect(zone->screenRect(), {0, 0}, {280 * s.sx, 300 * s.sy}, what);
        ExpectRect(root->GetComponent<UIRoot>()->screenRect(), {0, 0}, {float(s.width), float(s.height)},
                   what);
    }
    // 1600 x 960 puts the move zone's corner at (560, 600) pixels.
    EXPECT_NEAR(zone->screenRect().max().x, 560.0f, 1e-3f);
    EXPECT_NEAR(zone->screenRect().max().y, 600.0f, 1e-3f);
}

TEST_F(UiTest, ConstantPixelRootsAndRectsWithoutARootAreLaidOutAsDocumented) {
    eng::Screen::SetSize(1280, 720);
    eng::GameObject* canvas = MakeRoot("Canvas");
    canvas->GetComponent<UIRoot>()->scaleMode = UIRoot::ScaleMode::ConstantPixel;
    // The screen's middle is (640, 360). Moving up 30 gives (640, 390), and taking off half of 2 x
    // 40 gives the corner (639, 370). Stretch factors would have made the size 3.2 x 60.
    UISprite* bar = AddSprite(canvas, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 30}, {2, 40});
    ExpectRect(bar->screenRect(), {639, 370}, {2, 40}, "one unit per pixel from the centre");

    // No UIRoot above: the 800 x 480 design stretched, as under a Stretch root.
    eng::GameObject* loose = eng::GameObject::Create("Loose");
    auto* s = loose->AddComponent<UISprite>();
    // Zero anchors and pivot leave only the scale to be tested: 100 units become 100 * 1.6 = 160
    // by 100 * 1.5 = 150 pixels.
    s->anchorMin = s->anchorMax = s->pivot = glm::vec3(0.0f);
    s->size = {100, 100, 0};
    ExpectRect(s->screenRect(), {0, 0}, {160, 150}, "default design frame");
}

TEST_F(UiTest, StretchedAnchorsScaleAndNestingCompose) {
    eng::Screen::SetSize(1600, 960);
    eng::GameObject* root = MakeRoot();
    // A panel covering the whole design minus a 10-unit margin.
    UISprite* panel = AddSprite(root, {0, 0}, {0.5f, 0.5f}, {0, 0}, {-20, -20});
    // With the anchors spread over the whole parent, the size of -20 is added to the span: 800 -
    // 20 = 780 by 480 - 20 = 460 units, or 1560 x 920 pixels at two pixels a unit. The middle
    // pivot splits the difference, leaving 10 units (20 pixels) on each side.
    panel->anchorMax = {1, 1, 0};
    ExpectRect(panel->screenRect(), {20, 20}, {1560, 920}, "stretched panel");
    // rectSize is in design units, while screenRect is in pixels.
    EXPECT_NEAR(panel->rectSize().x, 780.0f, 1e-3f);

    // A child at half scale: its size and its own children shrink, its position does not.
    UISprite* half = AddSprite(panel->gameObject(), {0, 0}, {0, 0}, {100, 50}, {200, 100});
    half->transform()->localScale = {0.5f, 0.5f, 1.0f};
    // The offset (100, 50) is in the panel's units, so it adds 200 x 100 pixels to the panel's
    // corner at (20, 20). The size is 200 * 2 * 0.5 = 200 by 100 * 2 * 0.5 = 100 pixels, and
    // scaling about a corner pivot leaves that corner in place.
    ExpectRect(half->screenRect(), {20 + 200, 20 + 100}, {200, 100}, "half-scale child");
    UISprite* grandchild = AddSprite(half->gameObject(), {1, 1}, {1, 1}, {0, 0}, {40, 40});
    // The parent's scale applies to the grandchild too: 40 * 2 * 0.5 = 40 pixels. Anchor and pivot
    // are both the top-right corner, so it ends at (420, 220) and starts at (380, 180).
    ExpectRect(grandchild->screenRect(), {220 + 200 - 40, 120 + 100 - 40}, {40, 40},
               "corner of the scaled child");
}

TEST_F(UiTest, PlacingByPixelsAndByOffsetsRoundTrips) {
    eng::Screen::SetSize(1280, 720);
    eng::GameObject* root = MakeRoot();
    UISprite* knob = AddSprite(root, {0, 0}, {0.5f, 0.5f}, {0, 0}, {60, 60});
    // The inverse path divides by the axis factors: 300 / 1.6 = 187.5 units across and 200 / 1.5 =
    // 133.33 up.
    knob->SetScreenPosition({300, 200});
    EXPECT_NEAR(knob->screenPosition().x, 300.0f, 1e-3f);
    EXPECT_NEAR(knob->screenPosition().y, 200.0f, 1e-3f);
    EXPECT_NEAR(knob->anchoredPosition().x, 300.0f / 1.6f, 1e-3f);

    UISprite* image = AddSprite(root, {0.5f, 0.5f}, {0.25f, 0.5f}, {0, 0}, {10, 10});
    // The offsets are the two corners measured from the anchor, so the size is 176 - 16 = 160 by
    // 190 - 30 = 160. The off-centre pivot shows whether the position accounts for it: x has to be
    // 16 + 0.25 * 160 = 56 for offsetMin to read back as 16.
    image->SetOffsets({16, 30}, {176, 190});
    EXPECT_NEAR(image->size.x, 160.0f, 1e-4f);
    EXPECT_NEAR(image->size.y, 160.0f, 1e-4f);
    EXPECT_NEAR(image->offsetMin().x, 16.0f, 1e-4f);
    EXPECT_NEAR(image->offsetMax().y, 190.0f, 1e-4f);
}

TEST_F(UiTest, OpacityMultipliesDownTheTreeAndDrawOrderFollowsDepth) {
    eng::GameObject* root = MakeRoot();
    UISprite* panel = AddSprite(root, {0, 0}, {0, 0}, {0, 0}, {800, 480});
    panel->depth = 1;
    panel->alpha = 0.5f;
    UISprite* icon = AddSprite(panel->gameObject(), {0, 0}, {0, 0}, {0, 0}, {10, 10});
    icon->alpha = 0.5f;
    icon->color = {1, 0, 0, 0.5f};
    // finalAlpha is the product of the alphas down the tree, 0.5 * 0.5. finalColor also multiplies
    // in the colour's own alpha: 0.25 * 0.5 = 0.125.
    EXPECT_FLOAT_EQ(icon->finalAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(icon->finalColor().a, 0.125f);
    icon->depth = 0;  // below the panel although it is its child

    const auto order = UIRect::VisibleInDrawOrder();
    // ASSERT, because the indexes below would read past the end of a shorter list.
    ASSERT_EQ(order.size(), 3u);  // the root, the icon, the panel
    EXPECT_EQ(order[1], icon);
    EXPECT_EQ(order[2], panel);

    // A zero anywhere above makes the product zero, so the icon leaves the list with its panel and
    // only the root stays.
    panel->alpha = 0.0f;
    EXPECT_FALSE(icon->isVisible());
    EXPECT_EQ(UIRect::VisibleInDrawOrder().size(), 1u);
}

TEST_F(UiTest, WidgetFieldsLoadFromContentAndBadRootSettingsAreReported) {
    testsupport::LogCapture log;
    const auto result = eng::SceneLoader::LoadText(R"({"objects": [
      {"name": "HUD", "components": [{"type": "UIRoot", "fields": {"scaleMode": 7, "designWidth": 0}}],
       "children": [
         {"name": "Ammo", "transform": {"position": [-20, 30, 0]},
          "components": [{"type": "UILabel", "fields": {"text": "30/5", "fontSize": 24, "depth": 3,
                          "anchorMin": [1, 0, 0], "anchorMax": [1, 0, 0], "pivot": [1, 0, 0],
                          "size": [120, 30, 0], "color": [1, 1, 0]}}]},
         {"name": "Cool", "components": [{"type": "UISprite", "fields": {"spriteName": "Decoy",
                          "fillAmount": 1.5, "fillDirection": 2}}]}]}]})",
                                                   "hud.json");
    ASSERT_TRUE(result.ok);
    // Unusable root settings are log messages, not load errors: the scene still loads and the HUD
    // is still built.
    EXPECT_TRUE(result.errors.empty()) << log.All();
    EXPECT_TRUE(log.Contains("scaleMode 7 is unknown")) << log.All();
    EXPECT_TRUE(log.Contains("design size 0 x 480 is not positive")) << log.All();

    const auto* ammo = eng::GameObject::Find("HUD/Ammo")->GetComponent<eng::UILabel>();
    ASSERT_NE(ammo, nullptr);
    EXPECT_EQ(ammo->text, "30/5");
    EXPECT_EQ(ammo->fontSize, 24);
    // The corner is at 800 - 20 - 120 = 660, one pixel a unit on the 800 x 480 screen, so the
    // rejected design width of 0 must not reach the layout.
    ExpectRect(ammo->screenRect(), {800 - 20 - 120, 30}, {120, 30}, "label from content");
    const auto* cool = eng::GameObject::Find("HUD/Cool")->GetComponent<UISprite>();
    EXPECT_FLOAT_EQ(cool->fillAmount, 1.0f);  // clamped when it wakes
    // Content stores the direction as the enum's number, so renumbering the enum would change what
    // existing content means.
    EXPECT_EQ(cool->fillDirection, UISprite::FillDirection::Radial360);
}

}  // namespace
}  // namespace uitest
