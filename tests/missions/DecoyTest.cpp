// The decoy: it announces itself while it lives, keeps its tilt while it spins, and goes when its
// lifetime has passed or its object is destroyed.

#include <cmath>

#include "core/GameManagerR.h"
#include "missions/Egg.h"
#include "tests/missions/ZombieTestWorld.h"

namespace {

// Spawns the decoy template, runs frames and reads the static bHasEgg and eggTran through which a
// living decoy is found. Both are set once it starts, on the first frame after the spawn, and
// cleared when it goes.
class DecoyTest : public zombietest::World {};

// fmod keeps the sign of its argument, so -90 stays -90 and needs the added 360 to become 270.
float Wrapped(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    return d < 0.0f ? d + 360.0f : d;
}

TEST_F(DecoyTest, ItLivesForItsLifetimeThenGoes) {
    const struct { float liveTime; } cases[] = {{10.0f}, {20.0f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.liveTime);
        Egg::liveTime = c.liveTime;
        eng::Ref<eng::GameObject> decoy(Spawn("templates/Decoy.json", {0.0f, 5.0f, 3.0f}));
        ASSERT_TRUE(decoy);
        EXPECT_FALSE(Egg::bHasEgg);  // until it starts
        Frame();
        EXPECT_TRUE(Egg::bHasEgg);
        EXPECT_EQ(Egg::eggTran.Get(), decoy->transform());
        // The two waits straddle the lifetime: for 10 seconds, the decoy still lives at about 9.9
        // and is gone by 10.1.
        Frames(c.liveTime - 0.1f);
        EXPECT_TRUE(decoy);
        EXPECT_TRUE(Egg::bHasEgg);
        Frames(0.2f);
        EXPECT_FALSE(decoy);
        EXPECT_FALSE(Egg::bHasEgg);
    }
}

TEST_F(DecoyTest, ItSpinsARadianASecondOnItsSide) {
    eng::GameObject* decoy = Spawn("templates/Decoy.json", {0.0f, 0.3f, 3.0f});
    Frame();
    const float start = decoy->transform()->eulerAngles().y;
    Frames(1.0f);
    const glm::vec3 e = decoy->transform()->eulerAngles();
    EXPECT_NEAR(Wrapped(e.x), 270.0f, 0.5f);  // -90
    EXPECT_NEAR(Wrapped(e.z + 0.0f), 0.0f, 0.5f);
    const float turned = std::fabs(Wrapped(e.y - start));
    // The smaller of the two arcs is taken, so either direction of spin passes: a turn of -57.3
    // wraps to 302.7, and 360 less that is 57.3 again.
    EXPECT_NEAR(std::fmin(turned, 360.0f - turned), 57.3f, 3.0f);
}

TEST_F(DecoyTest, TheMissionStartsCleanUpEndsIt) {
    Egg::liveTime = 20.0f;
    Spawn("templates/Decoy.json", {0.0f, 0.3f, 3.0f});
    Frame();
    ASSERT_TRUE(Egg::bHasEgg);
    // Only a few frames of the 20 seconds have passed, so the end seen below comes from this call
    // and not from the lifetime.
    GameR::gameManager->ClearEffect();
    Frame();
    EXPECT_FALSE(Egg::bHasEgg);
    EXPECT_FALSE(Egg::eggTran);
}

}  // namespace
