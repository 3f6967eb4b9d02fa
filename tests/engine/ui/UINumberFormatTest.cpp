// The number texts of the screens: clocks, fixed decimals and the shortest float text.

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "engine/ui/UINumberFormat.h"

namespace {

// Minutes are not rolled into hours: 6000 / 60 gives "100:00", and 125 splits into 2 minutes and 5
// seconds. Negative times read as zero.
TEST(UINumberFormatTest, ClocksShowMinutesAndSecondsWithTwoDigitsEach) {
    const struct {
        int seconds;
        const char* text;
    } cases[] = {{0, "00:00"},   {5, "00:05"},    {59, "00:59"},    {60, "01:00"},
                 {125, "02:05"}, {3599, "59:59"}, {6000, "100:00"}, {-3, "00:00"}};
    for (const auto& c : cases) EXPECT_EQ(eng::FormatClock(c.seconds), c.text) << c.seconds;
}

TEST(UINumberFormatTest, FixedAndShortestTexts) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    // Halves round away from zero: 0.125 gives "0.13" and -1.25 gives "-1.3". 2.675f is stored
    // slightly below 2.675 yet must give "2.68", so rounding the exact binary value would fail. A
    // fixed text that rounds to zero loses its minus sign, while the shortest text keeps "-0".
    // Not-a-number and the infinities are words, whatever the decimals.
    const struct {
        float value;
        int decimals;  // -1: shortest
        const char* text;
    } cases[] = {
        {1.9f, 2, "1.90"},    {0.125f, 2, "0.13"},  {2.675f, 2, "2.68"},       {2.0f, 2, "2.00"},
        {-0.001f, 2, "0.00"}, {-1.25f, 1, "-1.3"},  {1.6216216f, 1, "1.6"},    {60.0f, 1, "60.0"},
        {7.5f, 0, "8"},       {9.996f, 2, "10.00"}, {-0.996f, 2, "-1.00"},     {1234567.0f, 1, "1234567.0"},
        {1e-7f, 3, "0.000"},  {0.5f, -1, "0.5"},    {2.0f, -1, "2"},           {0.1f, -1, "0.1"},
        {1.9f, -1, "1.9"},    {-0.0f, -1, "-0"},    {123456.0f, -1, "123456"}, {1e-7f, -1, "1E-07"},
        {3e20f, -1, "3E+20"}, {nan, 2, "NaN"},      {inf, -1, "Infinity"},     {-inf, 1, "-Infinity"},
    };
    for (const auto& c : cases) {
        const std::string text =
            c.decimals < 0 ? eng::FormatShortest(c.value) : eng::FormatFixed(c.value, c.decimals);
        EXPECT_EQ(text, c.text) << c.value << " with " << c.decimals;
    }
}

}  // namespace
