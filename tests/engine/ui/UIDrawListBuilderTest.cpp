// The widgets' 2D drawing: what each visible sprite and label becomes, in drawing order, and the
// widgets that draw nothing (an empty label, an unknown atlas sprite, reported once).

#include <algorithm>
#include <vector>

#include "engine/render/RenderSystem.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataDir.h"

namespace uitest {
namespace {

// Places widgets by plain design coordinates, so that a test can state a rectangle and compare it
// with the drawn item. T can be a sprite, a label or a panel; it needs the anchor, pivot, size and
// depth members and SetAnchoredPosition.
class UIDrawListBuilderTest : public UiTest {
protected:
    /// A widget of type T under `parent`, lower-left corner at `position`, `size` in design units.
    template <class T>
    T* Make(const std::string& name, glm::vec2 position, glm::vec2 size, int depth, eng::GameObject* parent) {
        eng::GameObject* object = eng::GameObject::Create(name);
        object->transform()->SetParent(parent->transform(), false);
        auto* widget = object->AddComponent<T>();
        // With both anchors and the pivot at zero, the widget does not stretch, and its position
        // is the offset of its lower-left corner from the parent's lower-left corner.
        widget->anchorMin = widget->anchorMax = widget->pivot = glm::vec3(0.0f);
        widget->size = {size.x, size.y, 0.0f};
        widget->depth = depth;
        widget->SetAnchoredPosition(position);
        return widget;
    }
};

// The widgets are made in an order that differs from their depths (3, 4, 2, 5, 0), so creation
// order cannot pass for drawing order. Five widgets go in and three items come out: Back at depth
// 0, Fire at 2 and Title at 3. Blank has no text and Unknown names a sprite that the atlas lacks.
TEST_F(UIDrawListBuilderTest, VisibleWidgetsBecomeItemsBottomFirstAndBrokenOnesDrawNothing) {
    testsupport::ScratchDataDir data("ui_draw_list");
    // The atlas names an image that is never written here. Building the list needs the sprite
    // rectangles from the JSON, not the pixels.
    data.Write(
        "ui/atlas.json",
        R"({"texture": "ui/atlas.png", "sprites": [{"name": "Fire", "x": 4, "y": 8, "width": 16, "height": 32}]})");
    eng::GameObject* root = MakeRoot();
    auto* title = Make<eng::UILabel>("Title", {10, 400}, {200, 40}, 3, root);
    title->text = "Ready";
    title->alignment = eng::UILabel::Alignment::Left;
    Make<eng::UILabel>("Blank", {10, 300}, {200, 40}, 4, root);  // no text
    auto* fire = Make<eng::UISprite>("Fire", {600, 50}, {100, 100}, 2, root);
    fire->atlas = {"ui/atlas.json"};
    fire->spriteName = "Fire";
    fire->fillAmount = 0.25f;
    fire->fillDirection = eng::UISprite::FillDirection::Radial360;
    auto* unknown = Make<eng::UISprite>("Unknown", {0, 0}, {50, 50}, 5, root);
    unknown->atlas = {"ui/atlas.json"};
    unknown->spriteName = "Jump";
    auto* back = Make<eng::UISprite>("Back", {0, 0}, {800, 480}, 0, root);
    // Tint and widget alpha are set apart so that the item has to combine them: 1.0 in the color
    // times 0.5 gives the 0.5 expected below.
    back->color = {0.0f, 0.0f, 1.0f, 1.0f};
    back->alpha = 0.5f;

    // Created after the widgets, so the error count covers the two builds and nothing from the
    // setup.
    testsupport::LogCapture log;
    eng::UIDrawList list = eng::UIDrawListBuilder::Build();
    list = eng::UIDrawListBuilder::Build();  // a second frame reports nothing new
    // One error across two builds: the unknown sprite is met both times but reported once, which
    // keeps a broken widget from filling the log at frame rate.
    EXPECT_EQ(log.Errors(), 1) << log.All();
    EXPECT_TRUE(log.Contains("atlas ui/atlas.json has no sprite \"Jump\"")) << log.All();

    // This must stop the test on a mismatch, since the items are then read by index.
    ASSERT_EQ(list.items.size(), 3u);
    const eng::UIDrawItem& b = list.items[0];
    EXPECT_EQ(b.kind, eng::UIDrawItem::Kind::Sprite);
    // A sprite without an atlas is still drawn, as a plain colored rectangle with an empty texture
    // name.
    EXPECT_TRUE(b.texture.empty());
    EXPECT_EQ(b.size, glm::vec2(800, 480));
    EXPECT_EQ(b.color, glm::vec4(0, 0, 1, 0.5f));
    const eng::UIDrawItem& f = list.items[1];
    EXPECT_EQ(f.texture, "ui/atlas.png");
    EXPECT_EQ(f.min, glm::vec2(600, 50));
    // The texel rectangle is the atlas entry as written, x 4, y 8, 16 by 32, without a flip or a
    // division by the texture size.
    EXPECT_EQ(f.texelMin, glm::vec2(4, 8));
    EXPECT_EQ(f.texelSize, glm::vec2(16, 32));
    EXPECT_EQ(f.fillMode, eng::UIFillMode::Radial360);
    EXPECT_FLOAT_EQ(f.fillAmount, 0.25f);
    const eng::UIDrawItem& t = list.items[2];
    EXPECT_EQ(t.kind, eng::UIDrawItem::Kind::Text);
    EXPECT_EQ(t.text, "Ready");
    EXPECT_EQ(t.alignment, eng::UITextAlignment::Left);
    // The test sets no font size on the title, so this is the label's default as it comes out at
    // the fixture's screen size.
    EXPECT_FLOAT_EQ(t.fontPixels, 20.0f);
}

// Nothing is kept between frames: the list is built anew from the live widgets, so hiding the root
// empties the next frame without any call to mark it as changed.
TEST_F(UIDrawListBuilderTest, EveryFrameTakesItsDrawingFromTheWidgets) {
    eng::GameObject* root = MakeRoot();
    Make<eng::UISprite>("Back", {0, 0}, {800, 480}, 0, root);
    EXPECT_EQ(eng::RenderSystem::BuildFrame().ui.items.size(), 1u);
    root->SetActive(false);
    EXPECT_TRUE(eng::RenderSystem::BuildFrame().ui.items.empty());
}

// The clip region is a center and a size: 400 plus or minus 100 and 240 plus or minus 100 give the
// range noted below. Rows are 50 by 50. Straddling spans 300 to 350 upward and crosses the 340
// edge, so it stays. Touching starts at exactly 500, where the clip ends; a shared edge has no
// area, so it gets no item.
TEST_F(UIDrawListBuilderTest, RowsWhollyOutsideTheirClipGetNoItem) {
    eng::GameObject* root = MakeRoot();
    auto* list = Make<eng::UIPanel>("List", {0, 0}, {800, 480}, 0, root);
    list->clipping = true;
    list->SetClipRegion({400, 240, 200, 200});  // design 300..500 by 140..340
    const struct {
        const char* name;
        glm::vec2 position;
        bool drawn;
    } rows[] = {{"Inside", {350, 200}, true},
                {"Straddling", {450, 300}, true},
                {"Below", {350, 40}, false},
                {"Right", {520, 200}, false},
                {"Touching", {500, 200}, false}};
    // The lower-left corner on screen serves as the identity of a row in the list. This works
    // because no two rows share a position; keep it so when adding rows. The entries run parallel
    // to the rows table.
    std::vector<glm::vec2> corners;
    for (const auto& r : rows)
        corners.push_back(
            Make<eng::UISprite>(r.name, r.position, {50, 50}, 1, list->gameObject())->screenRect().min);
    const eng::UIDrawList drawn = eng::UIDrawListBuilder::Build();
    for (size_t i = 0; i < std::size(rows); ++i) {
        const auto& r = rows[i];
        const bool found = std::any_of(drawn.items.begin(), drawn.items.end(),
                                       [&](const eng::UIDrawItem& item) { return item.min == corners[i]; });
        EXPECT_EQ(found, r.drawn) << r.name;
    }
}

// Items that share a texture are drawn next to each other where that changes no pixel: a text moves
// past a sprite it does not touch, never past one its glyphs may reach, even outside its own rect.
TEST_F(UIDrawListBuilderTest, ItemsOfOneTextureDrawTogetherOnlyWherePixelsDoNotChange) {
    // The second sprite covers 0 to 100 both ways and the label rect is 60 by 30. At x 600 the
    // label is far away. At (20, 30) it lies inside the sprite. At x 120 its rect clears the
    // sprite by 20, but the text is much wider than 60, so its glyphs may spill over and the order
    // must hold.
    const struct {
        const char* name;
        glm::vec2 labelPosition;
        const char* text;
        bool moves;  // the second sprite draws right after the first
    } cases[] = {
        {"apart", {600, 400}, "Ready", true},
        {"over the second sprite", {20, 30}, "Ready", false},
        {"glyphs running into it", {120, 30}, "A very long line that runs far past its rect", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Drops the objects of the previous case; the three-item check below counts on a fresh
        // scene.
        eng::Engine::Reset();
        eng::GameObject* root = MakeRoot();
        // Neither sprite has an atlas, so both carry the same empty texture and are candidates for
        // grouping, with the label's depth between them.
        Make<eng::UISprite>("First", {0, 300}, {100, 100}, 1, root);
        auto* label = Make<eng::UILabel>("Label", c.labelPosition, {60, 30}, 2, root);
        label->text = c.text;
        label->fontSize = 20;
        Make<eng::UISprite>("Second", {0, 0}, {100, 100}, 3, root);
        const eng::UIDrawList list = eng::UIDrawListBuilder::Build();
        ASSERT_EQ(list.items.size(), 3u);
        using Kind = eng::UIDrawItem::Kind;
        // When the text may move, it goes behind both sprites in the list, so it is drawn last
        // although its depth is lower than the second sprite's.
        const std::vector<Kind> grouped = {Kind::Sprite, Kind::Sprite, Kind::Text};
        const std::vector<Kind> kept = {Kind::Sprite, Kind::Text, Kind::Sprite};
        std::vector<Kind> kinds;
        for (const auto& item : list.items) kinds.push_back(item.kind);
        EXPECT_EQ(kinds, c.moves ? grouped : kept);
    }
}

}  // namespace
}  // namespace uitest
