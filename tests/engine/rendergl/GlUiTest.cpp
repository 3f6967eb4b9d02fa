// The 2D path drawn for real: full-screen images over the cameras, widgets over the images, atlas
// sprites with tint and opacity, fills, text in a TrueType font, clipping, and bad 2D content.

#include <algorithm>

#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenImage.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/rendergl/GlTestSupport.h"

namespace rendergltest {
namespace {

using eng::GameObject;

class GlUiTest : public GlRenderTest {
protected:
    void SetUp() override {
        GlRenderTest::SetUp();
        // GTEST_SKIP in the base SetUp returns from that function only, so the skip has to be
        // tested here before the scene is touched.
        if (IsSkipped()) return;
        root = GameObject::Create("UI Root");
        root->AddComponent<eng::UIRoot>()->scaleMode =
            eng::UIRoot::ScaleMode::ConstantPixel;  // units are pixels
    }

    /// Widgets placed by their lower-left corner in pixels.
    template <class T>
    T* Make(const std::string& name, glm::vec2 min, glm::vec2 size, GameObject* parent = nullptr) {
        GameObject* go = GameObject::Create(name);
        go->transform()->SetParent((parent ? parent : root)->transform(), false);
        T* w = go->template AddComponent<T>();
        // Anchors and pivot at zero make `min` the offset from the parent's lower-left corner to
        // the widget's own, so under a full-screen parent it is a screen pixel.
        w->anchorMin = w->anchorMax = w->pivot = glm::vec3(0.0f);
        w->size = {size.x, size.y, 0.0f};
        w->SetAnchoredPosition(min);
        return w;
    }

    /// The bright pixels' bounds (x0, y0, x1, y1) and count.
    struct Ink {
        // The bounds start inside out, so the first bright pixel sets all four; a picture without
        // ink keeps count 0 and x1 = -1.
        int x0 = 1 << 20, y0 = 1 << 20, x1 = -1, y1 = -1, count = 0;
    };
    Ink FindInk() const {
        Ink ink;
        for (int y = 0; y < kHeight; ++y)
            for (int x = 0; x < kWidth; ++x) {
                // Only red is looked at, so this finds red or white ink but not green or blue; 128
                // drops the faint edge pixels of smoothed glyphs.
                if (Pixel(x, y).r < 128) continue;
                ink = {std::min(ink.x0, x), std::min(ink.y0, y), std::max(ink.x1, x), std::max(ink.y1, y),
                       ink.count + 1};
            }
        return ink;
    }

    GameObject* root = nullptr;
};

// Checks the order by its blend. Red under half blue gives (128, 0, 128), and half green over that
// gives (64, 128, 64). With the two images swapped the result would be (64, 64, 128), so the
// centre pixel tells the orders apart.
TEST_F(GlUiTest, ScreenImagesCoverTheCamerasInOrderAndWidgetsCoverTheImages) {
    MakeCamera("Main");
    MakeBox("Wall", {0, 0, 8}, 10.0f, MakeMaterial("Unlit", {1, 0, 0, 1}));
    auto* flash = GameObject::Create("PainFade")->AddComponent<eng::ScreenImage>();
    flash->color = {0, 0, 1, 0.5f};
    GameObject* fadeObject = GameObject::Create("LevelLoadFade");
    fadeObject->transform()->localPosition = {0.5f, 0.5f, 1000.0f};  // larger z: on top
    auto* fade = fadeObject->AddComponent<eng::ScreenImage>();
    fade->texture = eng::Texture2D::Create(1, 1, {0, 1, 0, 1});
    fade->color = {1, 1, 1, 0.5f};
    // Covers 10 to 40 on both axes: it contains (20, 20) but not the centre, where the blend is
    // read. Pure white there shows that neither image lies over it.
    Make<eng::UISprite>("Button", {10, 10}, {30, 30});
    Draw();
    EXPECT_TRUE(Near(kWidth / 2, kHeight / 2, {64, 128, 64})) << "((red + blue) / 2 + green) / 2";
    EXPECT_TRUE(Near(20, 20, {255, 255, 255}));
}

TEST_F(GlUiTest, AtlasSpritesShowTheirRectangleOfTheAtlasTintedAndFaded) {
    // A 2 x 2 atlas: the top row red, the bottom row green (sprite y counts from the bottom).
    WritePng("ui/atlas.png", 2, 2, {255, 0, 0, 255, 255, 0, 0, 255, 0, 255, 0, 255, 0, 255, 0, 255});
    WriteFile("ui/atlas.json", R"({"texture": "ui/atlas.png", "sprites": [
        {"name": "Bottom", "x": 0, "y": 0, "width": 2, "height": 1},
        {"name": "Top", "x": 0, "y": 1, "width": 2, "height": 1}]})");
    // Tint and opacity multiply: 255 * 0.5 rounds to 128 on black whether the half comes from the
    // tint's red, the tint's alpha or the panel's alpha.
    const struct {
        const char* sprite;
        glm::vec4 tint;
        float panelAlpha;
        Rgb expected;
    } cases[] = {
        {"Bottom", {1, 1, 1, 1}, 1.0f, {0, 255, 0}}, {"Top", {1, 1, 1, 1}, 1.0f, {255, 0, 0}},
        {"Top", {0.5f, 1, 1, 1}, 1.0f, {128, 0, 0}}, {"Bottom", {1, 1, 1, 0.5f}, 1.0f, {0, 128, 0}},
        {"Top", {1, 1, 1, 1}, 0.5f, {128, 0, 0}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.sprite);
        eng::UIRect* panel = Make<eng::UIRect>("Panel", {0, 0}, {kWidth, kHeight});
        panel->alpha = c.panelAlpha;
        auto* sprite = Make<eng::UISprite>("Icon", {40, 30}, {80, 60}, panel->gameObject());
        sprite->atlas = {"ui/atlas.json"};
        sprite->spriteName = c.sprite;
        sprite->color = c.tint;
        Draw();
        // The sprite spans x 40 to 120 and y 30 to 90: (80, 60) is its middle and (20, 60) lies to
        // its left.
        EXPECT_TRUE(Near(80, 60, c.expected));
        EXPECT_TRUE(Near(20, 60, {0, 0, 0}));
        panel->gameObject()->SetActive(false);  // out of the next case's picture
    }
}

TEST_F(GlUiTest, FilledSpritesDrawOnlyTheirShare) {
    // A white 80 x 80 sprite from (40, 20) to (120, 100).
    const struct {
        const char* what;
        eng::UISprite::FillDirection direction;
        float amount;
        // Points that must be white and points that must stay black. The sprite's middle is (80,
        // 60), and the radial fill runs clockwise from the top: at 0.25 only the upper right
        // quarter is drawn, at 0.75 only the upper left one is missing. (115, 65) sits just inside
        // the edge of the quarter turn, so a small error in the angle shows.
        std::vector<glm::ivec2> drawn, empty;
    } cases[] = {
        {"left half",
         eng::UISprite::FillDirection::Horizontal,
         0.5f,
         {{50, 60}, {75, 95}},
         {{90, 60}, {115, 25}}},
        {"bottom half",
         eng::UISprite::FillDirection::Vertical,
         0.5f,
         {{80, 30}, {45, 55}},
         {{80, 70}, {115, 95}}},
        {"a quarter turn from the top",
         eng::UISprite::FillDirection::Radial360,
         0.25f,
         {{100, 80}, {115, 65}},
         {{60, 80}, {100, 40}, {60, 40}}},
        {"three quarters",
         eng::UISprite::FillDirection::Radial360,
         0.75f,
         {{100, 80}, {100, 40}, {60, 40}},
         {{60, 80}, {45, 95}}},
        {"nothing", eng::UISprite::FillDirection::Horizontal, 0.0f, {}, {{80, 60}, {45, 25}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto* bar = Make<eng::UISprite>("Bar", {40, 20}, {80, 80});
        bar->fillDirection = c.direction;
        bar->SetFillAmount(c.amount);
        Draw();
        for (const glm::ivec2 p : c.drawn) EXPECT_TRUE(Near(p.x, p.y, {255, 255, 255}));
        for (const glm::ivec2 p : c.empty) EXPECT_TRUE(Near(p.x, p.y, {0, 0, 0}));
        bar->gameObject()->SetActive(false);  // out of the next case's picture
    }
}

TEST_F(GlUiTest, LabelsDrawTheirTextInTheFontWithinTheirRectangleAsAligned) {
    ASSERT_TRUE(InstallFont()) << "needs a TrueType font: data/fonts/DejaVuSans.ttf or fonts-dejavu-core";
    const struct {
        eng::UILabel::Alignment alignment;
        int left, right;  // where the ink must start or end (-1: anywhere), pixels
        bool centred;
    } cases[] = {
        {eng::UILabel::Alignment::Left, 10, -1, false},
        {eng::UILabel::Alignment::Right, -1, 149, false},
        {eng::UILabel::Alignment::Center, -1, -1, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.alignment));
        auto* label = Make<eng::UILabel>("Ammo", {10, 40}, {140, 40});
        // Three equal letters put the crossbar of the middle H at the centre of the ink, where the
        // tint is read below.
        label->text = "HHH";
        label->fontSize = 30;
        label->alignment = c.alignment;
        label->color = {1, 0, 0, 1};
        Draw();
        const Ink ink = FindInk();
        ASSERT_GT(ink.count, 100) << "the text was not drawn: " << ::testing::PrintToString(problems);
        // The label spans x 10 to 150 and y 40 to 80. Its last column is 149 and its middle is 80,
        // which is where the expected edges and centre come from.
        EXPECT_GE(ink.y0, 40);
        EXPECT_LE(ink.y1, 80);
        EXPECT_TRUE(Near((ink.x0 + ink.x1) / 2, (ink.y0 + ink.y1) / 2, {255, 0, 0}, 40)) << "tinted red";
        if (c.left >= 0) {
            EXPECT_NEAR(ink.x0, c.left, 4);
        }
        if (c.right >= 0) {
            EXPECT_NEAR(ink.x1, c.right, 4);
        }
        if (c.centred) {
            EXPECT_NEAR((ink.x0 + ink.x1) / 2.0, 80.0, 3.0);
        }
        label->gameObject()->SetActive(false);  // out of the next case's picture
    }
}

// Feeds the renderer a hand-made list, so each item's clip is tested without widgets or panels
// computing it.
TEST_F(GlUiTest, ClippingRectanglesCutOffWhatLiesOutsideThem) {
    ASSERT_TRUE(InstallFont());
    eng::UIDrawList list;
    eng::UIDrawItem panel;
    panel.min = {0, 0};
    panel.size = {kWidth, kHeight};
    // The item covers the screen, but its clip leaves x 40 to 120 and y 30 to 90, so (20, 60) is
    // black only through clipping.
    panel.clipped = true;
    panel.clipMin = {40, 30};
    panel.clipSize = {80, 60};
    list.items.push_back(panel);
    eng::UIDrawItem text;
    text.kind = eng::UIDrawItem::Kind::Text;
    text.text = "HHHHHHHHHHHHHHHH";
    text.min = {0, 100};
    text.size = {kWidth, 20};
    text.color = {0, 1, 0, 1};
    text.clipped = true;
    text.clipMin = {0, 0};
    text.clipSize = {20, kHeight};  // only its first glyph or two
    list.items.push_back(text);
    DrawWithUi(list);
    EXPECT_TRUE(Near(80, 60, {255, 255, 255}));
    EXPECT_TRUE(Near(20, 60, {0, 0, 0}));
    // Inside the text's rectangle but outside both clips.
    EXPECT_TRUE(Near(80, 100, {0, 0, 0}));
    // Starts at y 95, above the panel's clip that ends at 90, because the white panel has green
    // too. Zero is demanded without tolerance, so even a faint glyph edge counts; ASSERT stops at
    // the first such pixel.
    for (int x = 20; x < kWidth; ++x)
        for (int y = 95; y < kHeight; ++y)
            ASSERT_EQ(Pixel(x, y).g, 0) << "text outside its clip at " << x << ", " << y;
}

TEST_F(GlUiTest, ScrolledPanelsClipTheirRowsAndCanvasImagesDrawFilledAndTinted) {
    // A clip from (40, 30) to (120, 90); the panel's pivot is the middle of the screen.
    auto* panel = GameObject::Create("List")->AddComponent<eng::UIPanel>();
    panel->transform()->SetParent(root->transform(), false);
    panel->clipping = true;
    // The region is a centre and a size, measured from the panel's pivot: (0, 0) with 80 x 60
    // gives x 80 - 40 to 80 + 40 and y 60 - 30 to 60 + 30.
    panel->SetClipRegion({80.0f - kWidth / 2.0f, 60.0f - kHeight / 2.0f, 80, 60});
    panel->gameObject()->AddComponent<eng::UIScrollView>()->restrictWithinPanel = false;
    Make<eng::UISprite>("Row", {0, 40}, {kWidth, 30}, panel->gameObject());  // y 40..70, wider than the clip
    panel->GetComponent<eng::UIScrollView>()->Drag({0, 10});                 // now y 50..80
    Draw();
    // The row covers y 65 both before and after the drag. It covered y 45 only before, and the
    // clip lets that height through, so black there proves the move.
    EXPECT_TRUE(Near(80, 65, {255, 255, 255}));
    EXPECT_TRUE(Near(20, 65, {0, 0, 0})) << "left of the clip";
    EXPECT_TRUE(Near(80, 45, {0, 0, 0})) << "the row moved up";
    panel->gameObject()->SetActive(false);

    // A canvas image: red at half opacity, the left quarter filled.
    GameObject* canvas = GameObject::Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    GameObject* icon = GameObject::Create("Icon");
    icon->transform()->SetParent(canvas->transform(), false);
    auto* rect = icon->AddComponent<eng::RectTransform>();
    rect->anchorMin = rect->anchorMax = rect->pivot = glm::vec3(0.0f);
    // With anchors at zero the offsets are the corners, so the image is 80 wide and a quarter of
    // it ends at x = 60: 50 is filled and 80 is not.
    rect->SetOffsets({40, 20}, {120, 100});
    auto* image = icon->AddComponent<eng::Image>();
    image->color = {1, 0, 0, 0.5f};
    image->type = eng::Image::Type::Filled;
    image->fillAmount = 0.25f;
    Draw();
    EXPECT_TRUE(Near(50, 60, {128, 0, 0}));
    EXPECT_TRUE(Near(80, 60, {0, 0, 0})) << "beyond the fill";
}

TEST_F(GlUiTest, BadSpritesAndFontsAreReportedOnceAndDrawNothing) {
    WritePng("ui/atlas.png", 1, 1, {255, 255, 255, 255});
    WriteFile(
        "ui/atlas.json",
        R"({"texture": "ui/atlas.png", "sprites": [{"name": "A", "x": 0, "y": 0, "width": 1, "height": 1}]})");
    // The two widgets cover the left and right halves of the screen, and the points probed at the
    // end are the middles of those halves.
    auto* sprite = Make<eng::UISprite>("Icon", {0, 0}, {80, 120});
    sprite->atlas = {"ui/atlas.json"};
    sprite->spriteName = "FireBtn";
    auto* label = Make<eng::UILabel>("Name", {80, 0}, {80, 120});
    label->text = "Hi";
    label->font = {"fonts/missing.ttf"};
    // Two frames are drawn because a message logged per frame would then be counted twice.
    Draw();
    Draw();
    const auto count = [&](const std::string& part) {
        return std::count_if(problems.begin(), problems.end(),
                             [&](const std::string& l) { return l.find(part) != std::string::npos; });
    };
    EXPECT_EQ(count("atlas ui/atlas.json has no sprite \"FireBtn\""), 1)
        << ::testing::PrintToString(problems);
    EXPECT_EQ(count("font fonts/missing.ttf: no such file"), 1) << ::testing::PrintToString(problems);
    EXPECT_TRUE(Near(40, 60, {0, 0, 0}));
    EXPECT_TRUE(Near(120, 60, {0, 0, 0}));
}

}  // namespace
}  // namespace rendergltest
