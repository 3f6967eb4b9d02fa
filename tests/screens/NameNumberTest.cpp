// Numbers carried in button names: only a whole decimal number after the prefix (or before the
// suffix) counts.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "screens/NameNumber.h"

namespace {

// Everything after the prefix must be digits, so a sign, space, point or trailing letter voids the
// number. Leading zeros are allowed: "007" is 7. The largest int, 2147483647, passes and the next
// number up gives no value instead of wrapping round.
TEST(NameNumberTest, OnlyAWholeDecimalNumberCounts) {
    struct Case {
        std::string name;
        // An optional keeps "Level0", a valid 0, apart from a name with no number.
        std::optional<int> expected;
    };
    const Case cases[] = {
        {"Level1", 1},
        {"Level16", 16},
        {"Level007", 7},
        {"Level0", 0},
        {"Level2147483647", 2147483647},
        {"Level", std::nullopt},            // no number
        {"Level2147483648", std::nullopt},  // beyond an int
        {"Level99999999999999999999", std::nullopt},
        {"Level-1", std::nullopt},
        {"Level+1", std::nullopt},
        {"Level 1", std::nullopt},
        {"Level1 ", std::nullopt},
        {"Level1a", std::nullopt},
        {"Level1.5", std::nullopt},
        {"Level0x1F", std::nullopt},
        {"level1", std::nullopt},  // the prefix is case-sensitive
        {"XLevel1", std::nullopt},
        {"Lev", std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(NumberAfterPrefix(c.name, "Level"), c.expected) << c.name;
}

// The same rule from the other end: digits must fill everything before the suffix, and "3Maps"
// fails because it does not end in "Map".
TEST(NameNumberTest, ANumberBeforeASuffix) {
    EXPECT_EQ(NumberBeforeSuffix("3Map", "Map"), 3);
    EXPECT_EQ(NumberBeforeSuffix("12Map", "Map"), 12);
    EXPECT_EQ(NumberBeforeSuffix("Map", "Map"), std::nullopt);
    EXPECT_EQ(NumberBeforeSuffix("x3Map", "Map"), std::nullopt);
    EXPECT_EQ(NumberBeforeSuffix("3Maps", "Map"), std::nullopt);
    EXPECT_EQ(NumberBeforeSuffix("3map", "Map"), std::nullopt);
}

}  // namespace
