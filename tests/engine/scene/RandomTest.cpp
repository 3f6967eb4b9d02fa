// The random source: integer draws exclude the top, real draws include both ends, scripted sources
// and seeding.

#include <set>

#include "SceneTestSupport.h"

namespace scenetest {
namespace {

using eng::Random;

// Feeds the random source fixed words to reach both ends of a range exactly, then checks the
// built-in generator by many draws and by repeating a seed. The source and the seed are static, so
// a scripted source must be removed before real draws.
class SceneRandom : public SceneTest {};

TEST_F(SceneRandom, IntegerDrawsExcludeTheTopRealDrawsIncludeBothEnds) {
    Random::SetSource([] { return 0u; });
    EXPECT_EQ(Random::Range(2, 5), 2);
    EXPECT_FLOAT_EQ(Random::Range(1.0f, 3.0f), 1.0f);
    EXPECT_FLOAT_EQ(Random::value(), 0.0f);
    Random::SetSource([] { return 0xFFFFFFFFu; });
    EXPECT_EQ(Random::Range(2, 5), 4);
    EXPECT_EQ(Random::Range(-4, 4), 3);
    EXPECT_FLOAT_EQ(Random::Range(1.0f, 3.0f), 3.0f);
    EXPECT_FLOAT_EQ(Random::value(), 1.0f);
    EXPECT_EQ(Random::Range(7, 7), 7);  // empty range: the bottom
    // The span of this range does not fit in an int, so computing it in signed arithmetic would
    // overflow.
    EXPECT_EQ(Random::Range(INT32_MIN, INT32_MAX), INT32_MAX - 1);
    // An empty function brings the built-in generator back.
    Random::SetSource({});

    std::set<int> seen;
    // With four possible values, 2000 draws make a missing one practically impossible.
    for (int i = 0; i < 2000; ++i) {
        const int n = Random::Range(0, 4);
        ASSERT_GE(n, 0);
        ASSERT_LT(n, 4);
        seen.insert(n);
        const float f = Random::Range(-1.0f, 1.0f);
        ASSERT_GE(f, -1.0f);
        ASSERT_LE(f, 1.0f);
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(SceneRandom, TheSameSeedGivesTheSameDraws) {
    auto draws = [] {
        std::vector<int> out;
        for (int i = 0; i < 8; ++i) out.push_back(Random::Range(0, 1000));
        return out;
    };
    Random::InitState(42);
    const auto first = draws();
    Random::InitState(42);
    EXPECT_EQ(draws(), first);
    Random::InitState(43);
    EXPECT_NE(draws(), first);
}

}  // namespace
}  // namespace scenetest
