// The clipping-panel fix-ups of screens laid out for 800 x 480: each runs once after its delay and
// corrects the clip for the layout scaling; the sub-panel ones make the scale uniform without
// moving the first child on screen.

#include <gtest/gtest.h>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include "ScreensTestSupport.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/ui/UIPanel.h"
#include "screens/AdjustGui.h"
#include "screens/PanelMovers.h"
#include "tests/support/LogCapture.h"

namespace {

using screenstest::ScreensTest;

// Drives the mover components in simulated time and compares clip rectangle, scales and child
// positions just before and just after each delay. Scaling must run before a mover's delay ends,
// because the movers use the layout factors that AdjustGui sets when it wakes. Panel builds
// holder, list and grid and leaves holder and grid in the fields parent and child, so a test with
// two panels has to copy what it needs between the calls. kClip holds centre x, centre y, width
// and height, four different values, so that a swapped component shows.
const glm::vec4 kClip{10.0f, 20.0f, 300.0f, 200.0f};

void ExpectVec(const glm::vec3& actual, const glm::vec3& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
}

void ExpectRect(const glm::vec4& actual, const glm::vec4& expected, const char* what) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-4f) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-4f) << what;
    EXPECT_NEAR(actual.w, expected.w, 1e-4f) << what;
}

class PanelMoversTest : public ScreensTest {
protected:
    void TearDown() override {
        // The screen size is set through a static call and outlives the fixture, so a size such as
        // 1600 x 960 would reach the next test without this.
        eng::Screen::SetSize(1280, 720);
        ScreensTest::TearDown();
    }
    // AdjustGui reads the screen while AddComponent runs, so the size has to be set first: 1280 x
    // 720 gives factors 1.6 and 1.5 against the 800 x 480 layout.
    static void Scaling(int width, int height) {
        eng::Screen::SetSize(width, height);
        eng::GameObject::Create("AdjustGui")->AddComponent<AdjustGui>();
    }
    /// A clipping panel under a parent, with one child; the component is added by the caller.
    eng::UIPanel* Panel(const glm::vec3& parentScale, const glm::vec3& scale) {
        parent = eng::GameObject::Create("Holder")->transform();
        parent->localScale = parentScale;
        // The offsets at all three levels are non-zero, so a scale change that is not compensated
        // moves the child: its local (11, 13) is multiplied by the scales above it.
        parent->localPosition = {30.0f, -40.0f, 0.0f};
        eng::GameObject* object = eng::GameObject::Create("List");
        object->transform()->SetParent(parent, false);
        object->transform()->localScale = scale;
        object->transform()->localPosition = {5.0f, 7.0f, 0.0f};
        child = eng::GameObject::Create("Grid")->transform();
        child->SetParent(object->transform(), false);
        child->localPosition = {11.0f, 13.0f, 0.0f};
        auto* panel = object->AddComponent<eng::UIPanel>();
        panel->clipping = true;
        panel->clipRegion = kClip;
        return panel;
    }

    eng::Transform* parent = nullptr;
    eng::Transform* child = nullptr;
};

TEST_F(PanelMoversTest, ClipSizeFollowsTheLayoutScalesOnceAfterTheDelay) {
    struct Case {
        int width, height;
        float scale;
    };
    for (const Case c : {Case{800, 480, 1.0f}, Case{1600, 960, 2.0f}}) {
        SCOPED_TRACE(c.width);
        Scaling(c.width, c.height);
        eng::UIPanel* scroll = Panel({1, 1, 1}, {1, 1, 1});
        auto* mover = scroll->gameObject()->AddComponent<ScrollViewPanel>();
        mover->tTran = child;
        eng::UIPanel* fixed = Panel({1, 1, 1}, {1, 1, 1});
        fixed->gameObject()->AddComponent<SubPanelPosition3>();
        // No frame runs between adding the two movers and this reading, so both delays count from
        // t0; the checks stand 0.05 s to either side.
        const float t0 = eng::Time::time();

        RunUntil(t0 + 0.45f);
        ExpectRect(fixed->clipRegion, kClip, "before its 0.5 s");
        RunUntil(t0 + 0.55f);
        // For scale 2 all four values double, to (20, 40, 600, 400), while the scroll panel below
        // keeps its centre and becomes (10, 20, 600, 400).
        ExpectRect(fixed->clipRegion, kClip * c.scale, "whole rectangle, centre included");
        RunUntil(t0 + 0.95f);
        ExpectRect(scroll->clipRegion, kClip, "before its 1 s");
        RunUntil(t0 + 1.05f);
        ExpectRect(scroll->clipRegion, {kClip.x, kClip.y, kClip.z * c.scale, kClip.w * c.scale}, "size only");

        // A later change of screen size is not followed.
        Scaling(c.width * 2, c.height * 3);
        // From 800 x 480 the new size gives factors 2 and 3, so a mover that ran a second time
        // would widen the 300 clip to 600.
        RunUntil(t0 + 3.0f);
        ExpectRect(fixed->clipRegion, kClip * c.scale, "ran once");
        EXPECT_FLOAT_EQ(scroll->clipRegion.z, kClip.z * c.scale) << "ran once";
    }
}

TEST_F(PanelMoversTest, ScrollClipOffsetIsTheTargetPositionInTheObjectsWorldScale) {
    Scaling(1280, 720);
    eng::UIPanel* panel = Panel({2, 4, 1}, {1, 0.5f, 1});  // world scale (2, 2, 1)
    auto* mover = panel->gameObject()->AddComponent<ScrollViewPanel>();
    mover->tTran = child;
    const glm::vec3 at = child->position();
    eng::Transform* self = panel->transform();
    const glm::vec3 localScale = self->localScale;
    const glm::vec3 childLocal = child->localPosition;
    testsupport::LogCapture log;
    RunUntil(eng::Time::time() + 1.05f);

    // The child stands at x = 30 + 2 * (5 + 11) = 62 and y = -40 + 4 * (7 + 0.5 * 13) = 14, so
    // with a world scale of 2 the offset is (31, 7).
    EXPECT_NEAR(panel->clipOffset.x, at.x / 2.0f, 1e-4f);
    EXPECT_NEAR(panel->clipOffset.y, at.y / 2.0f, 1e-4f);
    ExpectRect(panel->clipRegion, {kClip.x, kClip.y, kClip.z * 1.6f, kClip.w * 1.5f}, "clip");
    EXPECT_EQ(self->parent(), parent) << "back under its parent";
    EXPECT_EQ(child->parent(), self) << "tTran back under its parent";
    ExpectVec(self->localScale, localScale, "own scale kept");
    ExpectVec(child->localPosition, childLocal, "tTran kept its place");
    EXPECT_TRUE(log.Contains("clip after")) << log.All();
    EXPECT_EQ(log.Errors(), 0) << log.All();
}

TEST_F(PanelMoversTest, SubPanelMakesTheScaleUniformWithoutMovingTheFirstChild) {
    Scaling(1280, 720);
    eng::UIPanel* withClip = Panel({1, 1, 1}, {2, 1, 1});
    withClip->gameObject()->AddComponent<SubPanelPosition>();
    eng::Transform* firstChild = child;
    eng::Transform* firstHolder = parent;
    eng::UIPanel* scaleOnly = Panel({1, 2, 1}, {1, 3, 0.5f});  // world (1, 6, 0.5)
    auto* second = scaleOnly->gameObject()->AddComponent<SubPanelPosition2>();
    eng::Transform* secondChild = child;
    const glm::vec3 firstAt = firstChild->position(), secondAt = secondChild->position();
    const glm::vec3 firstScale = firstChild->lossyScale(), secondScale = secondChild->lossyScale();
    const float t0 = eng::Time::time();

    RunUntil(t0 + 0.45f);
    ExpectVec(withClip->transform()->localScale, {2, 1, 1}, "before its 0.5 s");
    RunUntil(t0 + 0.55f);
    ExpectVec(withClip->transform()->localScale, {1, 1, 1}, "uniform at its z scale");
    // The scale x falls from 2 to 1, so clip x and width take the factor 2 instead and the visible
    // area stays the same: (10, 300) becomes (20, 600).
    ExpectRect(withClip->clipRegion, {kClip.x * 2, kClip.y, kClip.z * 2, kClip.w}, "x values doubled");
    ExpectVec(firstChild->position(), firstAt, "first child stays on screen");
    ExpectVec(firstChild->lossyScale(), firstScale, "first child keeps its size");
    EXPECT_EQ(firstChild->parent(), withClip->transform());
    EXPECT_EQ(withClip->transform()->parent(), firstHolder) << "back under its parent";

    EXPECT_EQ(scaleOnly->transform()->parent(), parent);
    // The holder still scales y by 2, so a uniform world scale of 0.5 needs local (0.5, 0.25,
    // 0.5).
    ExpectVec(scaleOnly->transform()->lossyScale(), {0.5f, 0.5f, 0.5f}, "uniform at its world z scale");
    ExpectRect(scaleOnly->clipRegion, kClip, "clip untouched");
    ExpectVec(secondChild->position(), secondAt, "child stays on screen");
    ExpectVec(secondChild->lossyScale(), secondScale, "child keeps its size");
    EXPECT_FLOAT_EQ(second->ScaleSize, 0.5f);
    // Each rate is the old world scale over the new one: 1 / 0.5 = 2 and 6 / 0.5 = 12.
    EXPECT_FLOAT_EQ(second->rateX, 2.0f);
    EXPECT_FLOAT_EQ(second->rateY, 12.0f);
    EXPECT_EQ(second->child.Get(), secondChild);
    EXPECT_EQ(second->PanelScript.Get(), scaleOnly);
}

TEST_F(PanelMoversTest, MissingPartsAreReportedAndLeaveThePanelAlone) {
    testsupport::LogCapture log;
    // No AdjustGui has woken: the scales are 0 and would collapse the clip.
    eng::UIPanel* unscaled = Panel({1, 1, 1}, {1, 1, 1});
    unscaled->gameObject()->AddComponent<SubPanelPosition3>();
    // Two movers share this panel, so the unchanged clip below shows that both refuse to multiply
    // by 0.
    unscaled->gameObject()->AddComponent<ScrollViewPanel>()->tTran = child;
    // Nothing to keep in place under the object.
    eng::UIPanel* childless = Panel({1, 1, 1}, {2, 1, 1});
    child->SetParent(nullptr);
    childless->gameObject()->AddComponent<SubPanelPosition>();
    // No target for the scroll offset.
    eng::UIPanel* untargeted = Panel({1, 1, 1}, {1, 1, 1});
    // The layout scales are unset here too, yet the message about tTran is expected, so that check
    // must not be hidden behind the one for the scales.
    untargeted->gameObject()->AddComponent<ScrollViewPanel>();
    RunUntil(eng::Time::time() + 1.1f);

    ExpectRect(unscaled->clipRegion, kClip, "unscaled");
    ExpectRect(childless->clipRegion, kClip, "childless");
    ExpectVec(childless->transform()->localScale, {2, 1, 1}, "childless not rescaled");
    ExpectRect(untargeted->clipRegion, kClip, "untargeted");
    EXPECT_TRUE(log.Contains("layout scales are not set")) << log.All();
    EXPECT_TRUE(log.Contains("has no child")) << log.All();
    EXPECT_TRUE(log.Contains("no tTran set")) << log.All();
}

}  // namespace
