// The screen utilities: the panel fade's four plays and its timings, the toast's fade in and out,
// the layout scaling of "GUI" images, and immersive mode on the Android host.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "ScreensTestSupport.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Time.h"
#include "engine/services/Services.h"
#include "engine/services/host/LocalAndroidHost.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UILabel.h"
#include "engine/ui/UIPanel.h"
#include "engine/ui/UITweener.h"
#include "screens/AdjustGui.h"
#include "screens/AlphaTween.h"
#include "screens/HideAndroidButtons.h"
#include "screens/ShowMessage.h"
#include "tests/support/LogCapture.h"

namespace {

using screenstest::ScreensTest;

// Tests four small components by stepping simulated time or calling them directly, then reading
// what they leave on panels, images and the host. The fade and toast fixtures fill their
// component's fields before the first frame runs, so that it starts fully wired. Alpha is compared
// at chosen moments; a frame lasts 1/60 s, and the tolerances allow for that step. AdjustGui does
// its work as soon as it is added, so the images must exist before it. HideAndroidButtons acts at
// its start and on regained focus, and the calls recorded by the host show the result.
class AlphaTweenTest : public ScreensTest {
protected:
    AlphaTween* Fade(float from, float to, float time) {
        eng::GameObject* object = eng::GameObject::Create("Panel");
        panel = object->AddComponent<eng::UIPanel>();
        auto* fade = object->AddComponent<AlphaTween>();
        fade->panel = panel;
        fade->from = from;
        fade->to = to;
        fade->time = time;
        Frames(1);  // starts
        return fade;
    }
    float Alpha() const { return panel->alpha; }
    eng::UIPanel* panel = nullptr;
};

TEST_F(AlphaTweenTest, PlayForwardHoldsOneFadeTimeThenRampsToTheEndAndStays) {
    AlphaTween* fade = Fade(0.0f, 1.0f, 0.5f);
    const float t0 = eng::Time::time();
    // A value that is neither end, so the next check proves that PlayForward writes `from` at once
    // and does not wait for the ramp.
    panel->alpha = 0.7f;
    fade->PlayForward();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    RunUntil(t0 + 0.45f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "waits for one fade time";
    RunUntil(t0 + 0.75f);
    // Halfway: 0.5 s of waiting, then (0.75 - 0.5) / 0.5 = 0.5 of the ramp.
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
    RunUntil(t0 + 1.02f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    RunUntil(t0 + 2.0f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f) << "pressed against the limit";
}

TEST_F(AlphaTweenTest, PlayBackJumpsToTheEndAndRampsDownAndPlayHideStopsAtZero) {
    AlphaTween* fade = Fade(0.2f, 0.8f, 0.6f);  // 1 per second
    fade->PlayForwardNow();
    EXPECT_FLOAT_EQ(Alpha(), 0.2f);
    // Six frames are 0.1 s, so alpha goes from 0.2 to 0.3; PlayForward would still be waiting
    // here.
    Frames(6);
    EXPECT_NEAR(Alpha(), 0.3f, 0.01f) << "ramps from now";
    fade->PlayBack();
    EXPECT_FLOAT_EQ(Alpha(), 0.8f);
    // Half a second down from 0.8 gives 0.3; another second would reach -0.7, so the 60 frames
    // below run into the limit 0 and pass `from` = 0.2 on the way.
    Frames(30);
    EXPECT_NEAR(Alpha(), 0.3f, 0.01f);
    Frames(60);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f) << "down to the limit, not to `from`";

    fade->PlayForwardNow();
    Frames(6);
    fade->PlayHide();
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    // A forward ramp still running would lift alpha to 0.5 in these 30 frames.
    Frames(30);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_FALSE(fade->bForward);

    fade->PlayBack();
    Frames(6);
    fade->PlayHide();
    EXPECT_FALSE(fade->bForward || fade->bBack) << "no ramp left running";
}

TEST_F(AlphaTweenTest, AFadeTimeOfZeroCompletesAtOnceWithoutNaN) {
    struct Case {
        float from, to, afterForward, afterBack;
    };
    // A plain (to - from) / time would give infinity for the first and third case and 0 / 0, which
    // is NaN, for the second. Forward must end at `to` and back at `from`, also in the third case,
    // where the fade runs downwards.
    const Case cases[] = {{0.0f, 1.0f, 1.0f, 0.0f}, {0.4f, 0.4f, 0.4f, 0.4f}, {1.0f, 0.0f, 0.0f, 1.0f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " to " + std::to_string(c.to));
        AlphaTween* fade = Fade(c.from, c.to, 0.0f);
        fade->PlayForward();
        Frames(1);
        EXPECT_FLOAT_EQ(Alpha(), c.afterForward);
        fade->PlayBack();
        Frames(1);
        EXPECT_FLOAT_EQ(Alpha(), c.afterBack);
        EXPECT_FALSE(std::isnan(fade->fjg));
    }
}

class ToastTest : public ScreensTest {
protected:
    void SetUp() override {
        ScreensTest::SetUp();
        eng::GameObject* object = eng::GameObject::Create("Toast");
        toast = object->AddComponent<ShowMessage>();
        eng::GameObject* panelObject = eng::GameObject::Create("MsgPanel");
        panelObject->AddComponent<eng::UIPanel>()->alpha = 0.0f;
        tween = panelObject->AddComponent<eng::TweenAlpha>();
        tween->from = 0.0f;
        tween->to = 1.0f;
        // The tween stays off and the panel inactive until a show, so what the tests see comes
        // from showMsg.
        tween->enabled = false;
        panelObject->SetActive(false);
        toast->msgPanel = panelObject;
        toast->guiText = eng::GameObject::Create("Text")->AddComponent<eng::UILabel>();
        toast->ta = {tween};
        Frames(1);
    }
    float Alpha() const { return tween->value(); }
    ShowMessage* toast = nullptr;
    eng::TweenAlpha* tween = nullptr;
};

TEST_F(ToastTest, ATextFadesInAndOutAndASecondTextDoesNotPutTheFadeOutOff) {
    testsupport::LogCapture log;
    const float t0 = eng::Time::time();
    ShowMessage::showMsg("Not enough coins");
    EXPECT_TRUE(log.Contains("Not enough coins"));
    EXPECT_TRUE(toast->msgPanel->activeSelf());
    EXPECT_TRUE(toast->bShow);
    RunUntil(t0 + 0.25f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f) << "fades in over 0.5 s";
    RunUntil(t0 + 1.0f);
    ShowMessage::showMsg("Reloading");
    EXPECT_EQ(toast->guiText->text, "Reloading") << "replaces the text at once";
    RunUntil(t0 + 1.9f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    RunUntil(t0 + 2.5f);
    // The fade-out starts 2 s after the first show and takes 1 s, so it is half done at 2.5 s. Had
    // the second text at 1 s restarted the wait, it would start at 3 s and alpha would still be 1.
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f) << "the first show's fade-out runs, over 1 s";
    RunUntil(t0 + 3.5f);
    EXPECT_FLOAT_EQ(Alpha(), 0.0f);
    EXPECT_TRUE(toast->msgPanel->activeSelf()) << "the panel stays active after the fade-out";

    toast->HideMsg();
    EXPECT_EQ(toast->guiText->text, "");
    EXPECT_FALSE(toast->bShow);
    EXPECT_FALSE(toast->msgPanel->activeSelf());
}

TEST_F(ToastTest, ALongerShowTimeDelaysTheFadeOut) {
    // showTime is not itself the start of the fade-out: with 5 it starts at 3 s, as alpha is still
    // 1 at 2.9 s and half gone at 3.5 s.
    toast->showTime = 5.0f;
    const float t0 = eng::Time::time();
    ShowMessage::showMsg("x");
    RunUntil(t0 + 2.9f);
    EXPECT_FLOAT_EQ(Alpha(), 1.0f);
    RunUntil(t0 + 3.5f);
    EXPECT_NEAR(Alpha(), 0.5f, 0.05f);
}

TEST_F(ToastTest, WithoutAToastTheTextIsStillLogged) {
    // showMsg is static and must cope with no toast in the scene; the text still reaches the log
    // and lastShown.
    eng::Destroy(toast->gameObject());
    Frames(1);
    testsupport::LogCapture log;
    ShowMessage::showMsg("Need Kill 22 Zombies.");
    EXPECT_TRUE(log.Contains("Need Kill 22 Zombies."));
    EXPECT_EQ(ShowMessage::lastShown, "Need Kill 22 Zombies.");
}

class AdjustGuiTest : public ScreensTest {
protected:
    void TearDown() override {
        eng::Screen::SetSize(1280, 720);
        ScreensTest::TearDown();
    }
};

TEST_F(AdjustGuiTest, GuiImagesScaleWithTheScreenKeepingSquaresAndCrosshairBarsInProportion) {
    eng::Screen::SetSize(1280, 720);
    eng::GameObject* canvas = eng::GameObject::Create("Canvas");
    canvas->AddComponent<eng::Canvas>();
    struct Case {
        std::string name;
        std::string tag;
        glm::vec4 rect, expected;
    };
    // Positions take 1.6 in x and 1.5 in y, so (10, 20) becomes (16, 30). Sizes do the same for
    // Wide, but Square and ArmLeft use 1.6 for both sides: ArmLeft's 40 becomes 64, where Thin's
    // 40 becomes 60. A side that would fall below 1 is raised to 1, as with 0.5 * 1.5 = 0.75 for
    // Flat.
    const Case cases[] = {
        {"Square", "GUI", {10, 20, 100, 100}, {16, 30, 160, 160}},
        {"Wide", "GUI", {10, 20, 100, 50}, {16, 30, 160, 75}},
        {"ArmLeft", "GUI", {0, 0, 2, 40}, {0, 0, 3.2f, 64}},
        {"Thin", "GUI", {0, 0, 0.3125f, 40}, {0, 0, 1, 60}},  // 0.5 wide becomes 1
        {"Flat", "GUI", {0, 0, 40, 0.5f}, {0, 0, 64, 1}},
        {"Untagged", "Untagged", {10, 20, 100, 50}, {10, 20, 100, 50}},
    };
    std::vector<eng::RectTransform*> rects;
    for (const Case& c : cases) {
        eng::GameObject* object = eng::GameObject::Create(c.name);
        object->tag = c.tag;
        object->transform()->SetParent(canvas->transform(), false);
        auto* rt = object->AddComponent<eng::RectTransform>();
        object->AddComponent<eng::Image>();
        ChangeRect::SetRect(*rt, c.rect);
        rects.push_back(rt);
    }
    EXPECT_EQ(AdjustGui::xScale, 0.0f) << "0 until the scene's AdjustGui wakes";
    EXPECT_EQ(AdjustGui::yScale, 0.0f);
    eng::GameObject::Create("AdjustGui")->AddComponent<AdjustGui>();
    EXPECT_FLOAT_EQ(AdjustGui::xScale, 1.6f);
    EXPECT_FLOAT_EQ(AdjustGui::yScale, 1.5f);
    for (size_t i = 0; i < rects.size(); ++i) {
        const glm::vec4 got = ChangeRect::GetRect(*rects[i]);
        for (int k = 0; k < 4; ++k)
            EXPECT_NEAR(got[k], cases[i].expected[k], 1e-4f) << cases[i].name << " " << k;
    }
}

TEST_F(AdjustGuiTest, TheFactorsFollowTheScreenOfEachWake) {
    eng::Screen::SetSize(800, 960);
    eng::GameObject::Create("AdjustGui")->AddComponent<AdjustGui>();
    // 800 / 800 = 1 and 960 / 480 = 2: each axis has its own factor, with no common scale to keep
    // the aspect ratio.
    EXPECT_FLOAT_EQ(AdjustGui::xScale, 1.0f);
    EXPECT_FLOAT_EQ(AdjustGui::yScale, 2.0f);
}

class ImmersiveTest : public ScreensTest {
protected:
    void TearDown() override {
        eng::Services::UninstallAll();
        ScreensTest::TearDown();
    }
    /// A recording host of the given OS version, and the component started over it.
    HideAndroidButtons* Start(int osVersion) {
        // EXPECT, not ASSERT, because ASSERT returns without a value and this method returns a
        // pointer. The tests check host for null themselves.
        EXPECT_TRUE(eng::Services::InstallHost("scripted"));
        host = dynamic_cast<eng::LocalAndroidHost*>(eng::Services::Host());
        if (host) host->SetOsVersion(osVersion);
        auto* hide = eng::GameObject::Create("Hide")->AddComponent<HideAndroidButtons>();
        Frames(1);
        return hide;
    }
    /// The flags of every system-UI call so far.
    std::vector<std::string> UiCalls() const {
        std::vector<std::string> out;
        for (const eng::HostCall& call : host->Calls())
            if (call.op == "SetSystemUiVisibility") out.push_back(call.args.empty() ? "" : call.args[0]);
        return out;
    }
    eng::LocalAndroidHost* host = nullptr;
};

TEST_F(ImmersiveTest, StickyFullScreenOnStartAndOnEachRegainedFocusAboveVersion10) {
    HideAndroidButtons* hide = Start(11);
    ASSERT_NE(host, nullptr);
    EXPECT_EQ(UiCalls(), std::vector<std::string>{"4102"});
    hide->OnApplicationFocus(false);
    EXPECT_EQ(UiCalls().size(), 1u) << "losing focus changes nothing";
    hide->OnApplicationFocus(true);
    EXPECT_EQ(UiCalls(), (std::vector<std::string>{"4102", "4102"}));
}

TEST_F(ImmersiveTest, NothingOnVersion10OrWithoutAHost) {
    // 10 still gets no call; 11, in the test above, gets one at start and one on regained focus.
    HideAndroidButtons* hide = Start(10);
    ASSERT_NE(host, nullptr);
    hide->OnApplicationFocus(true);
    EXPECT_TRUE(UiCalls().empty());

    eng::Services::UninstallAll();
    auto* alone = eng::GameObject::Create("Hide")->AddComponent<HideAndroidButtons>();
    Frames(1);
    alone->OnApplicationFocus(true);  // nothing to call, nothing breaks
    EXPECT_EQ(alone->osVersion, 0);
}

}  // namespace
