// Curves and clip files: interpolation, the clip format, and the messages for bad clip content.

#include <gtest/gtest.h>

#include "AnimTestSupport.h"
#include "engine/anim/AnimationClip.h"

namespace {

using animtest::AnimTest;
using eng::AnimationClip;
using eng::AnimationCurve;
using eng::CurveInterpolation;

TEST(AnimationCurve, LinearAndSmoothHitTheirKeysAndHoldBeyondThem) {
    const AnimationCurve linear({{0, 0}, {1, 10}, {3, 0}}, CurveInterpolation::Linear);
    EXPECT_FLOAT_EQ(linear.Evaluate(-1), 0);
    EXPECT_FLOAT_EQ(linear.Evaluate(0.25f), 2.5f);
    // Time 2 is halfway between the keys (1, 10) and (3, 0), so the value is halfway too: 5. Times
    // before the first key or after the last one hold that key's value.
    EXPECT_FLOAT_EQ(linear.Evaluate(2), 5);
    EXPECT_FLOAT_EQ(linear.Evaluate(9), 0);

    // The smooth curve is checked at 1.5, halfway between keys 1 and 2. With slope 10 at key 1 and
    // 0 at key 2, cubic Hermite weights give 0.5 * 10 + 0.125 * 10 + 0.5 * 20 = 16.25, where a
    // straight line would give 15.
    const AnimationCurve smooth({{0, 0}, {1, 10}, {2, 20}, {3, 0}}, CurveInterpolation::Smooth);
    for (const auto& k : smooth.keys()) EXPECT_FLOAT_EQ(smooth.Evaluate(k.time), k.value);
    EXPECT_LT(smooth.Evaluate(0.25f), 2.5f);  // eases out of the flat first key
    // Key 1 takes the slope between its neighbours (10 per second); key 2 is a peak, so it is flat.
    EXPECT_FLOAT_EQ(smooth.Evaluate(1.5f), 16.25f);
    float highest = 0;
    // A rising slope at key 2 would carry the curve above 20 just after that key, so the stretch
    // behind the peak is sampled in small steps.
    for (float t = 2; t <= 3; t += 0.01f) highest = std::max(highest, smooth.Evaluate(t));
    EXPECT_LE(highest, 20.0f);  // the peak key stays the peak: no overshoot
    // A curve without keys evaluates to 0, so callers need no check for an empty one.
    EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(1), 0);
}

TEST_F(AnimTest, ClipFileGivesNameLengthWrapCurvesAndEventsInTimeOrder) {
    // The JSON gives no length, so it has to come from the content: the last key is at 0.2 and the
    // last event at 0.3, which makes the clip 0.3 seconds long. The events are deliberately out of
    // time order.
    const auto clip = AnimationClip::Parse(R"({
        "name": "CameraLand", "wrapMode": "pingpong",
        "curves": [
          { "property": "localEulerAngles.z", "keys": [[0, 0], [0.2, 5]] },
          { "path": "Cam/Inner", "component": "Kick", "field": "pitch", "keys": [[0.1, 1]] } ],
        "events": [ { "time": 0.3, "function": "Count", "int": 3 },
                    { "time": 0.05, "function": "Amount", "float": 0.5 },
                    { "time": 0.3, "function": "Hit" } ] })",
                                           "land.json");
    ASSERT_TRUE(clip);
    EXPECT_EQ(clip->name(), "CameraLand");
    EXPECT_FLOAT_EQ(clip->length(), 0.3f);  // the last key or event
    EXPECT_EQ(clip->wrapMode(), eng::WrapMode::PingPong);
    EXPECT_EQ(clip->file(), "land.json");
    ASSERT_EQ(clip->curves().size(), 2u);
    EXPECT_EQ(clip->curves()[0].property, eng::TransformProperty::LocalEulerZ);
    EXPECT_EQ(clip->curves()[1].path, "Cam/Inner");
    EXPECT_EQ(clip->curves()[1].component, "Kick");
    EXPECT_EQ(clip->curves()[1].field, "pitch");
    // Sorting by time moves Amount (0.05) to the front. Count and Hit share time 0.3 and must keep
    // their order in the file, so the sort has to be stable.
    ASSERT_EQ(clip->events().size(), 3u);
    EXPECT_EQ(clip->events()[0].function, "Amount");
    EXPECT_EQ(clip->events()[1].function, "Count");
    EXPECT_EQ(clip->events()[1].argument.As<int>(), 3);
    EXPECT_EQ(clip->events()[2].function, "Hit");
    // An event without an argument member carries an empty argument, which is different from an
    // int 0 or an empty string.
    EXPECT_TRUE(clip->events()[2].argument.empty());
    EXPECT_TRUE(problems.empty());
}

TEST_F(AnimTest, BadClipContentIsReportedWithFilePathAndValueAndTheClipIsSkipped) {
    // The message is matched as a part of an error, so a row may give just its beginning. Columns
    // count from 1: in {"name": } the closing brace, where a value should stand, is character 10.
    // The length 1e300 fits a double but not a float, so it has to be refused as a length instead
    // of becoming infinity.
    const struct {
        const char* json;
        const char* message;
    } bad[] = {
        {R"([1])", "c.json: expected a JSON object, found [1]"},
        {R"({"name": })", "c.json: line 1, column 10: syntax error"},
        {R"({"length": 1})", "c.json: name: missing (expected a string)"},
        {R"({"name": "", "length": 1})", "c.json: name: expected a non-empty string, found \"\""},
        {R"({"name": "a", "length": 0})",
         "c.json: length: expected a number of seconds of at least 0.001, found 0"},
        {R"({"name": "a"})", "c.json: length: no length given, and no key or event after time 0"},
        {R"({"name": "a", "length": 1, "loop": true})", "c.json: loop: unknown member"},
        {R"({"name": "a", "length": 1, "wrapMode": "bounce"})",
         "c.json: wrapMode: unknown wrap mode \"bounce\""},
        {R"({"name": "a", "length": 1, "curves": {}})",
         "c.json: curves: expected an array of curves, found {}"},
        {R"({"name": "a", "length": 1, "curves": [{"property": "localPos.y", "keys": [[0, 0]]}]})",
         "c.json: curves[0].property: unknown property \"localPos.y\""},
        {R"({"name": "a", "length": 1, "curves": [{"property": "localScale.x", "component": "Kick", "keys": [[0, 0]]}]})",
         "c.json: curves[0]: names both a property and a component field"},
        {R"({"name": "a", "length": 1, "curves": [{"path": "Gun", "keys": [[0, 0]]}]})",
         "c.json: curves[0]: names no target"},
        {R"({"name": "a", "length": 1, "curves": [{"component": "Kick", "keys": [[0, 0]]}]})",
         "c.json: curves[0].field: missing (expected a string)"},
        {R"({"name": "a", "length": 1, "curves": [{"property": "localScale.x"}]})",
         "c.json: curves[0].keys: missing"},
        {R"({"name": "a", "length": 1, "curves": [{"property": "localScale.x", "keys": []}]})",
         "c.json: curves[0].keys: expected a non-empty array of [time, value] pairs, found []"},
        {R"({"name": "a", "length": 1, "curves": [{"property": "localScale.x", "keys": [[0, "x"]]}]})",
         "c.json: curves[0].keys[0]: expected a [time, value] pair of numbers, found [0,\"x\"]"},
        {R"({"name": "a", "length": 1, "curves": [{"property": "localScale.x", "keys": [[0.5, 0], [0.5, 1]]}]})",
         "c.json: curves[0].keys[1]: time 0.5 is not after the previous key's"},
        {R"({"name": "a", "length": 1, "curves": [{"property": "localScale.x", "keys": [[0, 0], [2, 1]]}]})",
         "c.json: curves[0].keys[1]: time 2 is outside the clip (expected 0 to 1.0)"},
        {R"({"name": "a", "length": 1, "curves": [{"property": "localScale.x", "interpolation": "cubic", "keys": [[0, 0]]}]})",
         "c.json: curves[0].interpolation: expected \"linear\" or \"smooth\", found \"cubic\""},
        {R"({"name": "a", "length": 1, "events": [{"time": 3, "function": "Hit"}]})",
         "c.json: events[0].time: expected a time from 0 to 1.0, found 3"},
        {R"({"name": "a", "length": 1, "events": [{"time": 0}]})", "c.json: events[0].function: missing"},
        {R"({"name": "a", "length": 1, "events": [{"time": 0, "function": "Hit", "int": 1, "string": "x"}]})",
         "c.json: events[0]: has more than one argument"},
        {R"({"name": "a", "length": 1, "events": [{"time": 0, "function": "Count", "int": 1.5}]})",
         "c.json: events[0].int: expected a whole number, found 1.5"},
        {R"({"name": "a", "length": 1e300})", "c.json: length: expected a number of seconds"},
        // A number past every type's range is refused, not thrown out of the loader.
        {R"({"name": "a", "length": 1e99999})", "c.json: cannot read the clip: "},
    };
    for (const auto& c : bad) {
        // A fresh list for each row keeps an earlier row's message from satisfying a later one.
        std::vector<std::string> errors;
        EXPECT_FALSE(AnimationClip::Parse(c.json, "c.json", &errors)) << c.json;
        const bool found = std::any_of(errors.begin(), errors.end(), [&](const std::string& e) {
            return e.find(c.message) != std::string::npos;
        });
        // The check for an empty list comes first because front() on an empty vector is undefined.
        EXPECT_TRUE(found) << c.json << "\n -> " << (errors.empty() ? "no error" : errors.front());
    }
    // Every problem of one clip is reported, not only the first.
    std::vector<std::string> errors;
    // The two faults are independent: an unknown wrap mode, and an event at 9 in a clip 1 second
    // long. Parsing has to go on after the first one to reach the second, giving exactly two
    // errors.
    AnimationClip::Parse(
        R"({"name": "a", "length": 1, "wrapMode": "x", "events": [{"time": 9, "function": "Hit"}]})",
        "c.json", &errors);
    EXPECT_EQ(errors.size(), 2u);
}

TEST_F(AnimTest, ClipFilesAreReadOnceAndBadOnesReportedOnce) {
    // The path is relative to the test data folder that the fixture sets before each test.
    const auto first = AnimationClip::Load("clips/rise.json");
    ASSERT_TRUE(first);
    // Comparing the shared pointers checks for the same object, not for equal content, so a second
    // read of the file would fail here.
    EXPECT_EQ(AnimationClip::Load("clips/rise.json"), first);
    EXPECT_FALSE(AnimationClip::Load("clips/broken.json"));
    // The failure has to be remembered as well: this second load still gives null, but the count
    // below allows one message for both attempts.
    EXPECT_FALSE(AnimationClip::Load("clips/broken.json"));
    EXPECT_EQ(CountLogged("clips/broken.json: curves[0].property: unknown property \"localPosition.q\""), 1);
    EXPECT_FALSE(AnimationClip::Load("clips/missing.json"));
    EXPECT_TRUE(Logged("no resource \"clips/missing.json\""));
    eng::Engine::Reset();  // forgets the cache
    // `first` still owns the old clip, so its address cannot be reused; a different pointer
    // therefore proves that the file was read again after the reset.
    EXPECT_NE(AnimationClip::Load("clips/rise.json"), first);
}

}  // namespace
