// The loading overlay's clock in real time (the tip at 5 s, the self-close at 6 s, whatever the time
// scale), a second Show restarting it, the hides, and a template that cannot be made.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>

#include "engine/ui/UILabel.h"
#include "sdk/SdkLoading.h"
#include "tests/sdk/SdkTest.h"
#include "tests/support/LogCapture.h"
#include "tests/support/ScratchDataDir.h"

namespace {

// A small overlay with just the component, the image objects and the label, so the clock tests do
// not depend on the look of the shipped template.
constexpr const char* kOverlay =
    R"({"objects": [{"name": "SdkLoading", "components": [{"type": "SdkLoading"}],
  "children": [{"name": "ImgLoading", "children": [
    {"name": "ImgLoadBg", "children": [{"name": "ImgLoad"}]},
    {"name": "TxtLoading", "components": [{"type": "UILabel"}]}]}]}]})";

class SdkLoadingTest : public sdktest::SdkTest {
protected:
    void SetUp() override {
        // The base set-up has to run first, as it would otherwise point the engine back at the
        // shipped data.
        SdkTest::SetUp();
        eng::SetDataDir(data.Path().string());  // the fixture pointed the engine at the shipped data
        data.Write("templates/SdkLoading.json", kOverlay);
        // At a scale of zero any count based on scaled time would stand still, so the overlay
        // reaching its limits proves that it uses real time.
        eng::Time::SetTimeScale(0.0f);  // the overlay runs on real time
    }
    // Turns seconds into frames at 60 a second. The added half rounds to the nearest frame, so 4.9
    // gives 294 even if the product comes out slightly below.
    static void Seconds(double seconds) { Frames(static_cast<int>(seconds * 60.0 + 0.5)); }
    // Needs an existing overlay, as does Showing(), so tests check Current() or call Show first.
    static std::string Text() { return SdkLoading::Current()->txtLoading.Get()->text; }
    static bool Showing() { return SdkLoading::Current()->gameObject()->activeSelf(); }

    testsupport::ScratchDataDir data{"sdk_loading"};
};

TEST_F(SdkLoadingTest, ShowsTheTipAtFiveSecondsAndClosesItselfAtSix) {
    // Runs once with a tip and once without. The second round also shows the overlay again after
    // it has closed itself.
    for (const std::optional<std::string>& tip :
         {std::optional<std::string>("Network Error"), std::optional<std::string>()}) {
        SCOPED_TRACE(tip.value_or("(no tip)"));
        SdkLoading::Show(tip);
        ASSERT_NE(SdkLoading::Current(), nullptr);
        // The steps add up to 4.9, 5.1, 5.9 and 6.1 seconds, which puts a check just before and
        // just after each of the two limits.
        Seconds(4.9);
        EXPECT_EQ(Text(), "Loading...");
        EXPECT_FALSE(SdkLoading::TimedOut());
        Seconds(0.2);
        // With no tip the label is emptied at 5 s and does not keep its loading text.
        EXPECT_EQ(Text(), tip.value_or(""));
        EXPECT_TRUE(Showing());
        EXPECT_FALSE(SdkLoading::TimedOut());
        Seconds(0.8);
        EXPECT_TRUE(Showing());
        Seconds(0.2);
        EXPECT_FALSE(Showing());
        EXPECT_TRUE(SdkLoading::TimedOut());
    }
}

TEST_F(SdkLoadingTest, ASecondShowRestartsTheCountAndClearsTheTimeOut) {
    SdkLoading::Show("tip");
    Seconds(3.0);
    SdkLoading::Show("tip");
    // By now 7.5 seconds have passed since the first Show, beyond both limits, but only 4.5 since
    // the second, so the loading text proves the restart.
    Seconds(4.5);
    EXPECT_EQ(Text(), "Loading...");
    SdkLoading::Hide();
    // Hide from code counts as a time-out, so whoever was waiting gives up. The next Show clears
    // it again.
    EXPECT_TRUE(SdkLoading::TimedOut());
    EXPECT_FALSE(Showing());
    SdkLoading::Show("tip");
    EXPECT_FALSE(SdkLoading::TimedOut());
    EXPECT_TRUE(Showing());
    EXPECT_EQ(Text(), "Loading...");
}

TEST_F(SdkLoadingTest, ATapHidesOnlyOnceTheTipShowsAndIsNoTimeOut) {
    SdkLoading::Show("tip");
    Seconds(1.0);
    // At 1 second the tip is not up yet, so the tap is ignored. The next one comes at 5.5 seconds,
    // between the tip and the self-close, and does hide the overlay.
    SdkLoading::Current()->ClickHide();
    EXPECT_TRUE(Showing());
    Seconds(4.5);
    SdkLoading::Current()->ClickHide();
    EXPECT_FALSE(Showing());
    EXPECT_FALSE(SdkLoading::TimedOut());
}

TEST_F(SdkLoadingTest, NoOverlayCountsAsTimedOut) {
    testsupport::LogCapture log;
    SdkLoading::Hide();  // before any Show: nothing
    EXPECT_EQ(SdkLoading::Current(), nullptr);
    EXPECT_TRUE(SdkLoading::TimedOut());

    // Replaces the fixture's data folder with an empty one, so Show cannot make an overlay and
    // logs an error.
    testsupport::ScratchDataDir empty("sdk_loading_empty");  // no template here
    SdkLoading::Show("tip");
    EXPECT_EQ(SdkLoading::Current(), nullptr);
    EXPECT_TRUE(SdkLoading::TimedOut()) << "a caller waiting for the overlay must not wait forever";
    EXPECT_GT(log.Errors(), 0);
}

// Has no set-up of its own, so the shipped template is used and the time scale is left alone.
class ShippedSdkLoadingTest : public sdktest::SdkTest {};

TEST_F(ShippedSdkLoadingTest, TheShippedOverlayLoadsCleanlyAndSpins) {
    testsupport::LogCapture log;
    SdkLoading::Show("Network Error");
    Frames(30);  // half a second
    EXPECT_TRUE(log.Lines().empty()) << log.All();
    SdkLoading* overlay = SdkLoading::Current();
    ASSERT_NE(overlay, nullptr);
    ASSERT_NE(overlay->txtLoading.Get(), nullptr);
    EXPECT_EQ(overlay->txtLoading.Get()->text, "Loading...");
    ASSERT_NE(overlay->loadAni.Get(), nullptr);
    const glm::vec3 angles = overlay->loadAni.Get()->localEulerAngles();
    // Clockwise is negative about z. Adding 360 before the remainder brings both ways of giving
    // the angle to the same value: -90 becomes 270, and 270 becomes 630 and then 270 again.
    EXPECT_NEAR(std::fmod(angles.z + 360.0f, 360.0f), 270.0f, 1.0f)
        << "90 degrees clockwise in half a second";
}

}  // namespace
