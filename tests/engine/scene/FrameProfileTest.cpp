// The benchmarks' frame profile: hooks booked by their type's category only while it is on.

#include <chrono>

#include "SceneTestSupport.h"
#include "engine/scene/FrameProfile.h"

namespace scenetest {
namespace {

namespace profile = eng::profile;

// Checks that hook time is booked under a type's category while profiling is on, and not at all
// while it is off. Busy burns a known time in Update, and the test compares the totals of one
// frame before and one after SetEnabled.
class Busy : public eng::Component {
    ENG_COMPONENT(Busy);

protected:
    void Update() override {
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(200);
        while (std::chrono::steady_clock::now() < until) {
        }
    }
};
ENG_DESCRIBE(Busy) {}

class FrameProfileTest : public SceneTest {
protected:
    void TearDown() override {
        // The profile is static, so it is switched off and emptied before the scene is torn down.
        profile::SetEnabled(false);
        profile::Clear();
        SceneTest::TearDown();
    }
};

TEST_F(FrameProfileTest, HooksAreBookedUnderTheirTypesCategoryOnlyWhileProfiling) {
    eng::GameObject::Create("Busy")->AddComponent<Busy>();
    ASSERT_TRUE(profile::SetTypeCategory("Busy", profile::Category::AI));
    // A name no component type carries is refused with false.
    EXPECT_FALSE(profile::SetTypeCategory("NoSuchType", profile::Category::AI));

    eng::Engine::Frame(1.0 / 60.0);  // off: nothing is booked
    for (double t : profile::Totals()) EXPECT_EQ(t, 0.0);

    profile::SetEnabled(true);
    eng::Engine::Frame(1.0 / 60.0);
    const auto totals = profile::Totals();
    // Totals are in seconds. Busy spins for 200 microseconds, so 150e-6 leaves some margin.
    EXPECT_GE(totals[static_cast<size_t>(profile::Category::AI)], 150e-6);
    EXPECT_LT(totals[static_cast<size_t>(profile::Category::Rest)],
              totals[static_cast<size_t>(profile::Category::AI)]);
    profile::Clear();
    EXPECT_EQ(profile::Totals()[static_cast<size_t>(profile::Category::AI)], 0.0);
}

}  // namespace
}  // namespace scenetest
