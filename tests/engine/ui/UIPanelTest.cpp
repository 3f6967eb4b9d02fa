// Panels and scroll views: one opacity for a subtree, clip rectangles that cut what is drawn and
// touched, and dragging a list under a clip that stays in place.

#include <cmath>

#include "engine/platform/Screen.h"
#include "engine/ui/UIDrawListBuilder.h"
#include "engine/ui/UIEventSystem.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UIScrollView.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UiTestSupport.h"

namespace uitest {
namespace {

using eng::TouchPhase;

class UIPanelTest : public UiTest {
protected:
    /// A clipping panel over the whole design, its clip `size` units centred on `centre`.
    eng::UIPanel* MakePanel(const std::string& name, eng::GameObject* parent, glm::vec2 centre,
                            glm::vec2 size) {
        eng::GameObject* o = eng::GameObject::Create(name);
        o->transform()->SetParent(parent->transform(), false);
        auto* panel = o->AddComponent<eng::UIPanel>();
        panel->clipping = true;
        // Clip centre measured from the panel's pivot, the middle of the design.
        panel->SetClipRegion({centre.x - 400.0f, centre.y - 240.0f, size.x, size.y});
        return panel;
    }
    static const eng::UIDrawItem* ItemAt(const eng::UIDrawList& list, glm::vec2 min) {
        for (const auto& item : list.items)
            if (glm::all(glm::lessThan(glm::abs(item.min - min), glm::vec2(1e-3f)))) return &item;
        return nullptr;
    }
};

TEST_F(UIPanelTest, PanelAlphaFadesItsSubtreeAndClipsAreIntersectedDrawnAndTouched) {
    eng::Screen::SetSize(1600, 960);  // two pixels a unit
    eng::GameObject* root = MakeRoot();
    eng::UIPanel* outer = MakePanel("List", root, {200, 200}, {200, 100});  // units 100..300 x 150..250
    eng::UIPanel* inner = MakePanel("Inner", outer->gameObject(), {300, 200}, {100, 300});  // 250..350
    outer->alpha = 0.5f;
    eng::GameObject* row = MakeButton("Row", {100, 150}, {300, 150}, 0, inner->gameObject());
    eng::GameObject* free = MakeButton("Free", {500, 300}, {50, 50}, 0, root);

    eng::UIDrawList list = eng::UIDrawListBuilder::Build();
    const eng::UIDrawItem* drawnRow = ItemAt(list, {200, 300});
    ASSERT_NE(drawnRow, nullptr);
    EXPECT_FLOAT_EQ(drawnRow->color.a, 0.5f);
    EXPECT_TRUE(drawnRow->clipped);
    EXPECT_EQ(drawnRow->clipMin, glm::vec2(500, 300));   // x from the inner clip, y from the outer
    EXPECT_EQ(drawnRow->clipSize, glm::vec2(100, 200));  // 250..300 by 150..250 units
    const eng::UIDrawItem* drawnFree = ItemAt(list, {1000, 600});
    ASSERT_NE(drawnFree, nullptr);
    EXPECT_FALSE(drawnFree->clipped);
    EXPECT_FLOAT_EQ(drawnFree->color.a, 1.0f);

    // The row is only touchable inside the clip.
    EXPECT_EQ(eng::UIEventSystem::HitTest({550, 400}), row->GetComponent<eng::UIRect>());
    EXPECT_EQ(eng::UIEventSystem::HitTest({450, 400}), nullptr) << "left of the inner clip";
    EXPECT_EQ(eng::UIEventSystem::HitTest({550, 520}), nullptr) << "above the outer clip";
    outer->clipping = false;
    EXPECT_EQ(eng::UIEventSystem::HitTest({550, 520}), row->GetComponent<eng::UIRect>());
    (void)free;

    // A clip that is not a number lets nothing through.
    inner->clipRegion.z = std::nanf("");
    EXPECT_EQ(ItemAt(eng::UIDrawListBuilder::Build(), {200, 300})->clipSize, glm::vec2(0.0f));
    EXPECT_EQ(eng::UIEventSystem::HitTest({550, 400}), nullptr);
    inner->clipRegion.z = 100.0f;

    // Fading the panel out hides and disarms everything below it.
    outer->alpha = 0.0f;
    EXPECT_EQ(eng::UIEventSystem::HitTest({550, 400}), nullptr);
    EXPECT_EQ(ItemAt(eng::UIDrawListBuilder::Build(), {200, 300}), nullptr);
    // Moved out from under the panels, the row is neither faded nor clipped from the next frame on.
    row->transform()->SetParent(root->transform(), false);
    const eng::UIDrawList afterMove = eng::UIDrawListBuilder::Build();
    const eng::UIDrawItem* moved = ItemAt(afterMove, {200, 300});
    ASSERT_NE(moved, nullptr);
    EXPECT_FALSE(moved->clipped);
    EXPECT_FLOAT_EQ(moved->color.a, 1.0f);
}

TEST_F(UIPanelTest, AScrollViewDragsItsRowsUnderAFixedClipAndResetsToTheStart) {
    eng::GameObject* root = MakeRoot();
    eng::UIPanel* panel = MakePanel("Weapons", root, {200, 240}, {200, 200});  // units 100..300 x 140..340
    auto* view = panel->gameObject()->AddComponent<eng::UIScrollView>();
    view->movement = eng::UIScrollView::Movement::Vertical;
    // Five rows of 80 from the clip's top down: 400 units of content in a 200-unit clip.
    std::vector<eng::GameObject*> rows;
    for (int k = 0; k < 5; ++k) {
        rows.push_back(MakeButton("Row" + std::to_string(k), {100, 260.0f - 80.0f * k}, {200, 80}, 0,
                                  panel->gameObject()));
        rows.back()->AddComponent<eng::UIDragScrollView>();
    }
    const auto clipBefore = panel->ScreenClip();
    auto rowY = [&](int k) {
        return rows[static_cast<size_t>(k)]->GetComponent<eng::UIRect>()->screenRect().min.y;
    };

    // A finger on a row drags the list up by 50; lifted over the row, it does not choose it.
    Dispatch({At(0, {150, 200}, TouchPhase::Began)});
    Dispatch({At(0, {150, 250}, TouchPhase::Moved, {0, 50})});
    Dispatch({At(0, {150, 250}, TouchPhase::Ended)});
    EXPECT_FLOAT_EQ(rowY(0), 310.0f);
    EXPECT_EQ(std::count(Recorder::events.begin(), Recorder::events.end(), "Row1:click"), 0);
    // A tap that wobbles a little still chooses it (and nudges the list).
    Dispatch({At(0, {150, 250}, TouchPhase::Began)});
    Dispatch({At(0, {150, 255}, TouchPhase::Moved, {0, 5})});
    Dispatch({At(0, {150, 255}, TouchPhase::Ended)});
    EXPECT_EQ(Recorder::events.back(), "Row1:click");
    view->Drag({0, -5});
    ASSERT_TRUE(panel->ScreenClip());
    EXPECT_EQ(panel->ScreenClip()->min, clipBefore->min) << "the clip stays on screen";
    EXPECT_EQ(panel->ScreenClip()->size, clipBefore->size);

    // Sideways movement is ignored; past the end the list stops with its last row at the clip's bottom.
    view->Drag({40, 1000});
    EXPECT_FLOAT_EQ(rows[0]->GetComponent<eng::UIRect>()->screenRect().min.x, 100.0f);
    EXPECT_FLOAT_EQ(rowY(4), 140.0f);
    // Back past the start: the first row's top at the clip's top.
    view->Drag({0, -5000});
    EXPECT_FLOAT_EQ(rowY(0), 260.0f);

    view->Drag({0, 120});
    view->ResetPosition();
    EXPECT_FLOAT_EQ(rowY(0), 260.0f);
    EXPECT_EQ(panel->ScreenClip()->min, clipBefore->min);

    // A short list sits at the top, whatever the drag.
    for (int k = 2; k < 5; ++k) rows[static_cast<size_t>(k)]->SetActive(false);
    view->Drag({0, 70});
    EXPECT_FLOAT_EQ(rowY(0), 260.0f);
}

}  // namespace
}  // namespace uitest
