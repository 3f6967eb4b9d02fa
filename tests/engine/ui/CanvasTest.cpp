// The canvas layer: scaler factors, rect placement by offsets, images and texts in the shared draw
// list, a disabled canvas hiding its subtree, and the load bar fed from the GUI pass.

#include <cmath>
#include <memory>

#include "engine/platform/Screen.h"
#include "engine/scene/AsyncOperation.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UILoadProgress.h"
#include "engine/ui/UISlider.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/ScratchDataDir.h"

namespace uitest {
namespace {

// Works up from the scaler's pixels-per-unit factor alone to the same factor seen in screen rects,
// font sizes and draw items, and then to stacking between canvases. Drawing and touch are asserted
// side by side, since UIDrawListBuilder::Build and UIEventSystem::HitTest have to agree on what is
// visible and on top. The last test leaves canvases aside and steps Engine::Frame by hand, playing
// the loader through a shared AsyncOperation state.
TEST(CanvasScalerTest, FactorsMatchWidthOrHeight) {
    const struct {
        eng::CanvasScaler::ScaleMode mode;
        // Weight between the width ratio (0) and the height ratio (1). For 1280x720 against
        // 800x480 these are 1.6 and 1.5; at 0.5 the blend is geometric, sqrt(1.6 * 1.5) or about
        // 1.5492, which the 1e-5 tolerance tells apart from the plain average 1.55.
        float match;
        float reference;  // width; the height is 0.6 of it
        int width, height;
        float factor;
    } cases[] = {
        {eng::CanvasScaler::ScaleMode::ScaleWithScreenSize, 0.0f, 800, 1280, 720, 1.6f},
        {eng::CanvasScaler::ScaleMode::ScaleWithScreenSize, 1.0f, 800, 1280, 720, 1.5f},
        {eng::CanvasScaler::ScaleMode::ScaleWithScreenSize, 0.5f, 800, 1280, 720, std::sqrt(2.4f)},
        {eng::CanvasScaler::ScaleMode::ScaleWithScreenSize, 0.3f, 800, 1600, 960, 2.0f},
        {eng::CanvasScaler::ScaleMode::ScaleWithScreenSize, 7.0f, 800, 1280, 720, 1.5f},  // clamped to 1
        {eng::CanvasScaler::ScaleMode::ScaleWithScreenSize, 0.0f, 0, 1280, 720, 1.0f},    // no reference
        {eng::CanvasScaler::ScaleMode::ConstantPixelSize, 0.0f, 800, 1280, 720, 2.0f},
    };
    for (const auto& c : cases) {
        eng::CanvasScaler scaler;
        scaler.uiScaleMode = c.mode;
        scaler.matchWidthOrHeight = c.match;
        scaler.referenceResolution = {c.reference, c.reference * 0.6f, 0.0f};
        // Set for each case, but only the ConstantPixelSize row takes its 2.0 from here; the
        // 1600x960 row gets 2.0 because both of its ratios are 2, whatever the match.
        scaler.scaleFactor = 2.0f;
        EXPECT_NEAR(scaler.Factor(c.width, c.height), c.factor, 1e-5f) << c.match << " " << c.reference;
    }
}

class CanvasTest : public UiTest {
protected:
    // Zero anchors and pivot tie the rect to the parent's minimum corner, so offsets can be read
    // as plain coordinates before scaling.
    eng::RectTransform* MakeRect(const std::string& name, eng::GameObject* parent) {
        eng::GameObject* o = eng::GameObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        auto* r = o->AddComponent<eng::RectTransform>();
        r->anchorMin = r->anchorMax = r->pivot = glm::vec3(0.0f);
        return r;
    }
};

TEST_F(CanvasTest, CanvasWidgetsAreLaidOutDrawnAndTouchedUntilTheCanvasIsDisabled) {
    testsupport::ScratchDataDir data("canvas");
    data.Write(
        "ui/promo.json",
        R"({"texture": "ui/promo.png", "sprites": [{"name": "Icon", "x": 0, "y": 0, "width": 48, "height": 32}]})");
    eng::Screen::SetSize(1280, 720);
    eng::GameObject* root = eng::GameObject::Create("Canvas");
    auto* canvas = root->AddComponent<eng::Canvas>();
    auto* scaler = root->AddComponent<eng::CanvasScaler>();
    scaler->uiScaleMode = eng::CanvasScaler::ScaleMode::ScaleWithScreenSize;
    scaler->matchWidthOrHeight = 1.0f;  // 1.5 pixels a unit

    eng::RectTransform* icon = MakeRect("Icon", root);
    icon->SetOffsetMax({120, 60});  // the corners as a rectangle value places them
    // Moving the minimum corner must leave the maximum one at (120, 60), which makes the size 100
    // by 20.
    icon->SetOffsetMin({20, 40});
    // rect() is measured from the pivot, hence 0, 0. screenRect() adds the offset and the 1.5
    // factor: (20, 40) becomes (30, 60), and 100 by 20 becomes 150 by 30.
    EXPECT_EQ(icon->rect(), glm::vec4(0, 0, 100, 20));
    EXPECT_EQ(icon->screenRect().min, glm::vec2(30, 60));
    EXPECT_EQ(icon->screenRect().size, glm::vec2(150, 30));
    auto* image = icon->gameObject()->AddComponent<eng::Image>();
    image->atlas = {"ui/promo.json"};
    image->sprite = "Icon";
    image->color = {1, 0, 0, 0.5f};
    image->type = eng::Image::Type::Filled;
    image->fillAmount = 0.25f;
    image->SetNativeSize();
    EXPECT_EQ(icon->sizeDelta(), glm::vec2(48, 32));
    // Multiplies with the image's own alpha: 0.5 * 0.5 gives the 0.25 expected in the draw item.
    icon->alpha = 0.5f;
    auto* caption = MakeRect("Caption", root)->gameObject()->AddComponent<eng::Text>();
    caption->text = "Play\nnow";
    caption->fontSize = 10;
    icon->gameObject()->AddComponent<eng::Button>();

    eng::UIDrawList list = eng::UIDrawListBuilder::Build();
    ASSERT_EQ(list.items.size(), 2u);
    const eng::UIDrawItem& drawnIcon = list.items[0];
    EXPECT_EQ(drawnIcon.texture, "ui/promo.png");
    EXPECT_EQ(drawnIcon.texelSize, glm::vec2(48, 32));
    EXPECT_EQ(drawnIcon.color, glm::vec4(1, 0, 0, 0.25f));
    EXPECT_FLOAT_EQ(drawnIcon.fillAmount, 0.25f);
    const eng::UIDrawItem& drawnText = list.items[1];
    EXPECT_EQ(drawnText.kind, eng::UIDrawItem::Kind::Text);
    EXPECT_EQ(drawnText.text, "Play\nnow");
    EXPECT_FLOAT_EQ(drawnText.fontPixels, 15.0f);
    // After SetNativeSize the icon still starts at (30, 60) and covers 72 by 48 pixels, so this
    // point lies inside it.
    EXPECT_NE(eng::UIEventSystem::HitTest({40, 70}), nullptr);

    // Only the component is switched off. Its child widgets must leave both drawing and touch
    // while the root object stays active, and come back once it is enabled.
    canvas->enabled = false;
    EXPECT_TRUE(eng::UIDrawListBuilder::Build().items.empty());
    EXPECT_EQ(eng::UIEventSystem::HitTest({40, 70}), nullptr);
    EXPECT_TRUE(root->activeSelf());
    canvas->enabled = true;
    EXPECT_EQ(eng::UIDrawListBuilder::Build().items.size(), 2u);
}

TEST_F(CanvasTest, CanvasesDrawAndTakeTouchesAboveTheOtherWidgetsInSortingOrder) {
    eng::GameObject* hud = MakeRoot();
    eng::GameObject* fire = MakeButton("Fire", {0, 0}, {100, 100}, 50, hud);
    auto makeCanvas = [&](const std::string& name, int order, glm::vec4 color) {
        eng::GameObject* root = eng::GameObject::Create(name);
        root->AddComponent<eng::Canvas>()->sortingOrder = order;
        eng::RectTransform* r = MakeRect(name + "Icon", root);
        r->size = {100, 100, 0};
        r->gameObject()->AddComponent<eng::Image>()->color = color;
        r->gameObject()->AddComponent<eng::Button>();
        return r;
    };
    // Created in the reverse of their sorting order, so creation order alone cannot put green (1)
    // before red (5).
    eng::RectTransform* high = makeCanvas("Ads", 5, {1, 0, 0, 1});
    eng::RectTransform* low = makeCanvas("Promo", 1, {0, 1, 0, 1});
    fire->GetComponent<eng::UIRect>()->color = {0, 0, 1, 1};

    const eng::UIDrawList list = eng::UIDrawListBuilder::Build();
    ASSERT_EQ(list.items.size(), 3u);
    EXPECT_EQ(list.items[0].color, glm::vec4(0, 0, 1, 1));
    EXPECT_EQ(list.items[1].color, glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(list.items[2].color, glm::vec4(1, 0, 0, 1));
    std::vector<eng::UIRect*> drawn = eng::UIRect::VisibleInDrawOrder();
    // The UIRoot is itself among the visible rects; it is dropped so that only the three drawn
    // widgets are compared.
    std::erase_if(drawn, [](const eng::UIRect* r) { return dynamic_cast<const eng::UIRoot*>(r); });
    EXPECT_EQ(drawn, (std::vector<eng::UIRect*>{fire->GetComponent<eng::UIRect>(), low, high}));
    EXPECT_EQ(eng::UIEventSystem::HitTest({50, 50}), high);
    high->gameObject()->transform()->parent()->gameObject()->GetComponent<eng::Canvas>()->enabled = false;
    EXPECT_EQ(eng::UIEventSystem::HitTest({50, 50}), low);
}

TEST_F(UiTest, TheLoadBarFollowsTheLoadInTheGuiPassAndReleasesItALittleAfterItIsReady) {
    eng::GameObject* o = eng::GameObject::Create("Progress");
    auto* bar = o->AddComponent<eng::UISlider>();
    auto* poll = o->AddComponent<eng::UILoadProgress>();
    poll->bar = bar;
    bar->SetValue(0.0f);
    auto state = std::make_shared<eng::AsyncOperation::State>();
    poll->Track(eng::AsyncOperation(state));
    EXPECT_FALSE(state->allowActivation) << "held back while the bar shows the load";

    state->progress = 0.4f;
    eng::Engine::Frame(0.05);
    EXPECT_FLOAT_EQ(bar->value, 0.4f);
    // 0.9 already counts as fully loaded and fills the bar, although 0.4 was shown unscaled.
    state->progress = 0.9f;
    eng::Engine::Frame(0.05);
    EXPECT_FLOAT_EQ(bar->value, 1.0f);
    EXPECT_FALSE(state->allowActivation);
    // The full bar stays up briefly: 0.05 s after it was first shown the load is still held, and
    // 0.11 s after it the load is released.
    eng::Engine::Frame(0.05);
    EXPECT_FALSE(state->allowActivation);
    eng::Engine::Frame(0.06);
    EXPECT_TRUE(state->allowActivation);
    EXPECT_FALSE(poll->tracking());

    // A load that fails is not shown as finished.
    auto failed = std::make_shared<eng::AsyncOperation::State>();
    bar->SetValue(0.2f);
    poll->Track(eng::AsyncOperation(failed));
    // Set after Track, so the next frame has to notice it. The 0.2 put in beforehand shows that
    // the bar is neither reset nor filled.
    failed->failed = true;
    eng::Engine::Frame(0.05);
    EXPECT_FLOAT_EQ(bar->value, 0.2f);
    EXPECT_FALSE(poll->tracking());
}

}  // namespace
}  // namespace uitest
