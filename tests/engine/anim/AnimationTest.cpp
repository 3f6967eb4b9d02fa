// The clip player: playing, wrap modes, speeds, cross-fades, events, what curves drive, bad targets,
// and clips named by content.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "AnimTestSupport.h"
#include "engine/anim/Animation.h"
#include "engine/anim/RegisterAnim.h"
#include "engine/resources/Resources.h"
#include "engine/scene/SceneLoader.h"

namespace {

using animtest::AnimTest;
using animtest::FieldCurve;
using animtest::Kick;
using animtest::MakeClip;
using animtest::PropertyCurve;
using animtest::Ramp;
using eng::Animation;
using eng::TransformProperty;
using eng::WrapMode;

// Holds plain pointers and owns nothing here. The tests that call Engine::Reset inside a loop
// build a fresh Rig right after it instead of using the old pointers again.
struct Rig {
    eng::GameObject* object;
    eng::GameObject* gun;
    Kick* kick;
    animtest::LateReader* reader;  // made before the player, so creation order cannot put it after
    Animation* animation;
};

// Gun is parented under Rig so that curves with the path "Gun" find a child, while curves without
// a path drive Rig itself. No clip is added, so nothing plays until a test adds one.
Rig MakeRig() {
    Rig r{};
    r.object = eng::GameObject::Create("Rig");
    r.gun = eng::GameObject::Create("Gun");
    r.gun->transform()->SetParent(r.object->transform(), false);
    r.kick = r.object->AddComponent<Kick>();
    r.reader = r.object->AddComponent<animtest::LateReader>();
    r.animation = r.object->AddComponent<Animation>();
    return r;
}

float X(const Rig& r) { return r.object->transform()->localPosition.x; }

/// A clip whose events at `times` call Count with their index.
std::shared_ptr<eng::AnimationClip> Counting(const std::string& name, WrapMode wrap,
                                             std::vector<float> times) {
    auto clip = Ramp(name, wrap);
    // The index travels as the event's int argument, and Kick records it after the method name, so
    // the event at times[2] shows up as "Count 2".
    for (size_t i = 0; i < times.size(); ++i) clip->AddEvent({times[i], "Count", static_cast<int>(i)});
    return clip;
}

// Compares whole strings, so the argument is part of the match: "Count 1" does not pick up a
// recorded "Count 10".
int Calls(const Kick& k, const std::string& call) {
    return static_cast<int>(std::count(k.calls.begin(), k.calls.end(), call));
}

TEST_F(AnimTest, PlayedValuesAreInPlaceForTheSameFramesLateUpdates) {
    Rig r = MakeRig();
    auto clip = Ramp("Aim");
    // The curve's last argument is the child path. The field curve below has none, so it drives
    // the Kick on Rig.
    clip->AddCurve(PropertyCurve(TransformProperty::LocalEulerY, {{0, 0}, {1, 90}}, "Gun"));
    clip->AddCurve(FieldCurve("Kick", "pitch", {{0, 0}, {1, 10}}));
    clip->AddCurve(PropertyCurve(TransformProperty::LocalScaleZ, {{0, 1}, {1, 3}}));
    r.animation->AddClip(clip);
    auto turn = MakeClip("Turn", 1.0f);  // a quaternion held for the whole clip: 90 degrees about y
    // Just y and w are keyed. The x and z parts are already 0, because Aim turned Gun about y
    // alone, so the two keyed parts are enough to give a clean 90 degree turn.
    turn->AddCurve(PropertyCurve(TransformProperty::LocalRotationY, {{0, 0.7071f}}, "Gun"));
    turn->AddCurve(PropertyCurve(TransformProperty::LocalRotationW, {{0, 0.7071f}}, "Gun"));
    r.animation->AddClip(turn);

    ASSERT_TRUE(r.animation->Play("Aim"));
    // Five frames of 0.1 s put the playhead at 0.5, the middle of each ramp: x 5 of 10, yaw 45 of
    // 90, scale 1 + (3 - 1) * 0.5 = 2, pitch 5 of 10.
    Frames(5);
    EXPECT_NEAR(X(r), 5, 1e-4);
    EXPECT_NEAR(r.gun->transform()->localEulerAngles().y, 45, 1e-3);
    EXPECT_NEAR(r.object->transform()->localScale.z, 2, 1e-4);
    EXPECT_NEAR(r.kick->pitch, 5, 1e-4);
    EXPECT_NEAR(r.reader->seen, 5, 1e-4);  // sampled this frame, before the reader's LateUpdate

    r.animation->Play("Turn");
    Frames(1);
    const glm::quat q = r.gun->transform()->localRotation;
    EXPECT_NEAR(q.y, 0.70711f, 1e-4);
    EXPECT_NEAR(q.w, 0.70711f, 1e-4);
    EXPECT_NEAR(X(r), 5, 1e-4);  // no longer animated: keeps the last pose
    EXPECT_TRUE(problems.empty());
}

TEST_F(AnimTest, PlayStopsTheOthersAndUnknownNamesAreReportedOnce) {
    Rig r = MakeRig();
    r.animation->AddClip(Ramp("A"));
    r.animation->AddClip(Ramp("B"));
    EXPECT_FALSE(r.animation->isPlaying());
    r.animation->Play("A");
    Frames(3);
    // The checks on A that follow run without a frame in between, so Play itself has to disable,
    // rewind and zero the weight of the other clip; it may not leave that to the next update.
    r.animation->Play("B");
    EXPECT_FALSE(r.animation->IsPlaying("A"));
    EXPECT_FLOAT_EQ(r.animation->State("A").time(), 0);
    EXPECT_FLOAT_EQ(r.animation->State("A").weight, 0);
    EXPECT_TRUE(r.animation->IsPlaying("B"));
    EXPECT_TRUE(r.animation->isPlaying());
    EXPECT_FLOAT_EQ(r.animation->GetClip("B")->length(), 1);
    r.animation->Stop();
    EXPECT_FALSE(r.animation->isPlaying());

    // Five kinds of access to the unknown name follow, and together they may log one message. A
    // report per call would flood the log of a script that asks for a missing clip each frame.
    EXPECT_FALSE(r.animation->Play("Fier"));
    EXPECT_FALSE(r.animation->Play("Fier"));
    // State returns a reference, so even an unknown name has to yield something writable. GetState
    // returns a pointer and can say null instead, which is checked below.
    r.animation->State("Fier").speed = 3;  // a scratch state: harmless
    r.animation->CrossFade("Fier", 0.2f);
    EXPECT_FALSE(r.animation->IsPlaying("Fier"));
    EXPECT_EQ(r.animation->GetState("Fier"), nullptr);
    EXPECT_EQ(CountLogged("Animation on \"Rig\": no clip named \"Fier\""), 1);
    Frames(2);
    EXPECT_FALSE(r.animation->isPlaying());
}

TEST_F(AnimTest, WrapModesPastTheEnd) {
    // At 1.3 s Loop samples 0.3 and gives 3, PingPong is 0.3 into its way back and samples 0.7,
    // and ClampForever holds the last key. time() is the unwrapped 1.3 in these three modes; Once
    // stops and rewinds, yet leaves the object at 10.
    const struct {
        WrapMode clipMode;
        WrapMode playerMode;
        float x;  // after 1.3 s of a one-second ramp from 0 to 10
        bool playing;
        float time;
    } cases[] = {
        {WrapMode::Once, WrapMode::Once, 10, false, 0},  // the last key stays; time back to 0
        {WrapMode::Loop, WrapMode::Once, 3, true, 1.3f},
        {WrapMode::PingPong, WrapMode::Once, 7, true, 1.3f},
        {WrapMode::ClampForever, WrapMode::Once, 10, true, 1.3f},
        {WrapMode::Default, WrapMode::Loop, 3, true, 1.3f},    // the player's mode
        {WrapMode::Default, WrapMode::Default, 10, false, 0},  // neither says: once
    };
    for (const auto& c : cases) {
        // The engine is emptied between cases so that the rig from the previous row, which may
        // still be playing, does not run along with the new one.
        eng::Engine::Reset();
        Rig r = MakeRig();
        // Rows two to four show that a clip's own mode wins over the player's: the player says
        // Once, and the clip still runs on past its end.
        r.animation->wrapMode = c.playerMode;
        r.animation->AddClip(Ramp("R", c.clipMode));
        r.animation->Play("R");
        Frames(13);
        const auto mode = eng::WrapModeName(c.clipMode);
        EXPECT_NEAR(X(r), c.x, 1e-3) << mode;
        EXPECT_EQ(r.animation->IsPlaying("R"), c.playing) << mode;
        EXPECT_NEAR(r.animation->State("R").time(), c.time, 1e-4) << mode;
    }
}

TEST_F(AnimTest, NegativeSpeedPlaysBackwardsAndOnceStopsAtTheStart) {
    Rig r = MakeRig();
    r.animation->AddClip(Ramp("Sprint"));
    // The reference is kept across frames, CrossFade and Play, so this test relies on the player
    // keeping the state in place.
    eng::AnimationState& s = r.animation->State("Sprint");
    s.SetTime(s.length());  // jump to the end, then play back, as a pose is left
    s.speed = -1.5f;
    // The fade is far shorter than a 0.1 s frame, so the first frame already has full weight.
    // CrossFade must also keep the time set above: 1 - 2 * 0.15 = 0.7 after two frames, which a
    // rewind would spoil.
    r.animation->CrossFade("Sprint", 0.0001f);
    Frames(2);
    EXPECT_NEAR(s.time(), 0.7f, 1e-4);
    EXPECT_NEAR(X(r), 7, 1e-3);
    // Five more frames would take the time to 0.7 - 0.75 = -0.05. Passing the start ends a Once
    // clip that runs backwards, and the pose is sampled at 0 and not beyond it.
    Frames(5);
    EXPECT_FALSE(s.enabled);
    EXPECT_NEAR(X(r), 0, 1e-4);

    // A Once clip at its end, played forwards, finishes at once: "jump to the end" of a pose.
    s.SetTime(s.length());
    s.speed = 1;
    // Play must not rewind either. Starting at time 1, one frame passes the end, so the clip
    // finishes with its last key applied; a rewind would leave x at 1 and the state enabled.
    r.animation->Play("Sprint");
    Frames(1);
    EXPECT_FALSE(s.enabled);
    EXPECT_NEAR(X(r), 10, 1e-4);
}

TEST_F(AnimTest, NormalizedTimeAndSpeed) {
    Rig r = MakeRig();
    auto clip = MakeClip("Slow", 2.0f, WrapMode::Loop);
    clip->AddCurve(PropertyCurve(TransformProperty::LocalPositionX, {{0, 0}, {2, 20}}));
    r.animation->AddClip(clip);
    eng::AnimationState& s = r.animation->State("Slow");
    // Normalised time is a fraction of the length: 0.25 of 2 s is 0.5 s. At speed 2, five frames
    // add 1 s, giving 1.5 / 2 = 0.75.
    s.SetNormalizedTime(0.25f);
    EXPECT_FLOAT_EQ(s.time(), 0.5f);
    s.speed = 2;
    r.animation->Play("Slow");
    Frames(5);
    EXPECT_NEAR(s.normalizedTime(), 0.75f, 1e-5);
    Frames(5);
    EXPECT_NEAR(s.normalizedTime(), 1.25f, 1e-5);  // a looping clip's time runs on
    // 2.5 s into a 2 s loop samples the curve at 0.5, and 20 * 0.25 = 5, although the time itself
    // is not wrapped.
    EXPECT_NEAR(X(r), 5, 1e-3);
}

TEST_F(AnimTest, CrossFadeMovesWeightsOverTheFadeAndStopsTheOldClip) {
    Rig r = MakeRig();
    auto low = MakeClip("Low", 1.0f, WrapMode::Loop);
    low->AddCurve(PropertyCurve(TransformProperty::LocalPositionX, {{0, 0}}));
    auto high = MakeClip("High", 1.0f, WrapMode::Loop);
    high->AddCurve(PropertyCurve(TransformProperty::LocalPositionX, {{0, 10}}));
    r.animation->AddClip(low);
    r.animation->AddClip(high);
    r.animation->Play("Low");
    Frames(2);
    r.animation->CrossFade("High", 0.4f);
    // A fade of 0.4 s takes four frames, so 0.25 of the weight moves per frame. Low holds x at 0
    // and High at 10, so x is simply ten times High's weight.
    const struct {
        float low, high, x;
    } frames[] = {{0.75f, 0.25f, 2.5f}, {0.5f, 0.5f, 5}, {0.25f, 0.75f, 7.5f}, {0, 1, 10}};
    for (const auto& f : frames) {
        Frames(1);
        EXPECT_NEAR(r.animation->State("Low").weight, f.low, 1e-5);
        EXPECT_NEAR(r.animation->State("High").weight, f.high, 1e-5);
        EXPECT_NEAR(X(r), f.x, 1e-4);
    }
    // Reaching weight 0 is what stops Low. Left playing, a looping clip would go on for good.
    EXPECT_FALSE(r.animation->IsPlaying("Low"));
    EXPECT_TRUE(r.animation->IsPlaying("High"));
}

TEST_F(AnimTest, CrossFadeFromNothingBlendsWithThePoseAndAnglesTakeTheShortWay) {
    Rig r = MakeRig();
    r.object->transform()->localPosition.x = 4;
    r.object->transform()->SetLocalEulerAngles({0, 350, 0});
    auto clip = MakeClip("Look", 1.0f, WrapMode::ClampForever);
    clip->AddCurve(PropertyCurve(TransformProperty::LocalPositionX, {{0, 10}}));
    clip->AddCurve(PropertyCurve(TransformProperty::LocalEulerY, {{0, 10}}));
    r.animation->AddClip(clip);
    // With no other clip to fade from, the weight not yet given to Look stays with the current
    // pose. After 0.1 of 0.2 s that is half: 0.5 * 4 + 0.5 * 10 = 7.
    r.animation->CrossFade("Look", 0.2f);
    Frames(1);
    EXPECT_NEAR(X(r), 7, 1e-4);                                         // halfway from where it was
    EXPECT_NEAR(r.object->transform()->localEulerAngles().y, 0, 1e-2);  // 350 -> 10 through 0, not 180
    Frames(1);
    EXPECT_NEAR(X(r), 10, 1e-4);
    EXPECT_NEAR(r.object->transform()->localEulerAngles().y, 10, 1e-2);
}

TEST_F(AnimTest, EventsFireOncePerPassOfThePlayhead) {
    // Each count is how often the playhead touches that time. Looping for 2.5 s meets 0 at 0, 1
    // and 2 s but the end just at 1 and 2 s; backwards the two swap. Ping-pong meets 0.8 at 0.8
    // and 1.2 s, while the turn at 1 counts once.
    const struct {
        const char* what;
        WrapMode wrap;
        float speed;
        int frames;  // of 0.1 s
        std::vector<float> times;
        std::vector<int> counts;
    } cases[] = {
        {"once, start and end included", WrapMode::Once, 1, 12, {0, 0.5f, 1}, {1, 1, 1}},
        {"loop wraps twice", WrapMode::Loop, 1, 25, {0, 0.25f, 1}, {3, 3, 2}},
        {"loop backwards: starts at its end", WrapMode::Loop, -1, 25, {0, 0.25f, 1}, {2, 2, 3}},
        {"ping-pong out and back", WrapMode::PingPong, 1, 21, {0, 0.8f, 1}, {2, 2, 1}},
        {"held after the end", WrapMode::ClampForever, 1, 20, {0.5f, 1}, {1, 1}},
    };
    for (const auto& c : cases) {
        eng::Engine::Reset();
        Rig r = MakeRig();
        r.animation->AddClip(Counting("E", c.wrap, c.times));
        // Set before Play, because a loop that starts at time 0 with a negative speed begins at
        // its end and fires the end event straight away.
        r.animation->State("E").speed = c.speed;
        r.animation->Play("E");
        Frames(c.frames);
        for (size_t i = 0; i < c.times.size(); ++i)
            EXPECT_EQ(Calls(*r.kick, "Count " + std::to_string(i)), c.counts[i])
                << c.what << ", event at " << c.times[i];
    }
}

TEST_F(AnimTest, EventsCarryTheirArgumentAndRewindFiresTheStartAgain) {
    Rig r = MakeRig();
    auto clip = Ramp("Fire", WrapMode::ClampForever);
    // The four events cover an empty argument, a float, a string and a method nobody has. Four
    // frames reach 0.4 s, past the last of them at 0.35.
    clip->AddEvent({0, "Hit", {}});
    clip->AddEvent({0.15f, "Amount", 0.5f});
    clip->AddEvent({0.25f, "Say", "hi"});
    clip->AddEvent({0.35f, "Nobody", {}});
    r.animation->AddClip(clip);
    r.animation->Play("Fire");
    Frames(4);
    EXPECT_EQ(r.kick->calls, (std::vector<std::string>{"Hit", "Amount " + std::to_string(0.5f), "Say hi"}));
    EXPECT_TRUE(Logged("\"Nobody\" has no receiver on \"Rig\""));

    r.kick->calls.clear();
    r.animation->Rewind("Fire");
    EXPECT_TRUE(r.animation->IsPlaying("Fire"));
    // One frame reaches 0.1 s, short of the event at 0.15, so "Hit" alone may come back. Rewind
    // moves the playhead without stopping the clip, and the event at 0 counts as ahead of it
    // again.
    Frames(1);
    EXPECT_EQ(r.kick->calls, (std::vector<std::string>{"Hit"}));
}

TEST_F(AnimTest, PausedOrDisabledPlayersHoldTheirClips) {
    Rig r = MakeRig();
    r.animation->AddClip(Ramp("R"));
    r.animation->Play("R");
    Frames(2);
    eng::Time::SetTimeScale(0);
    Frames(3);
    EXPECT_NEAR(r.animation->State("R").time(), 0.2f, 1e-5);
    // Time runs again before the player is disabled, so the second hold can come from the enabled
    // flag alone and not from the time scale.
    eng::Time::SetTimeScale(1);
    r.animation->enabled = false;
    Frames(3);
    EXPECT_NEAR(r.animation->State("R").time(), 0.2f, 1e-5);
    EXPECT_NEAR(X(r), 2, 1e-4);
}

TEST_F(AnimTest, CurvesWithoutTargetsAreReportedOnceAndTheRestPlays) {
    Rig r = MakeRig();
    auto clip = Ramp("Mixed", WrapMode::Loop);
    clip->SetSource("clips/mixed.json");
    // Ramp's own position curve is curves[0], so the curves added here are numbered from 1 in the
    // messages. Their order matters to the expected texts below.
    clip->AddCurve(PropertyCurve(TransformProperty::LocalPositionY, {{0, 1}}, "Barrel"));
    clip->AddCurve(FieldCurve("CameraKick", "kickUp", {{0, 1}}));
    clip->AddCurve(FieldCurve("Kick", "flag", {{0, 1}}));
    clip->AddCurve(FieldCurve("Kick", "kickUp", {{0, 1}}, "Gun"));
    // A good curve placed after the four bad ones: it shows that a skipped curve does not end the
    // binding of those behind it.
    clip->AddCurve(FieldCurve("Kick", "yaw", {{0, 3}}));
    // Gun needs a Kick of its own, or curves[4] would fail for want of the component and not reach
    // the check for the missing field.
    r.gun->AddComponent<Kick>();
    r.animation->AddClip(clip);
    r.animation->Play("Mixed");
    Frames(3);
    // Stopping and playing again gives the player a second chance to report the same curves; the
    // counts below must still be 1. It also rewinds, so x is 2 after two frames and not 5.
    r.animation->Stop();
    r.animation->Play("Mixed");
    Frames(2);
    const char* expected[] = {
        "Animation on \"Rig\": clips/mixed.json: curves[1]: no child \"Barrel\"; the curve is skipped",
        "clips/mixed.json: curves[2]: no component \"CameraKick\" on \"Rig\"",
        "clips/mixed.json: curves[3]: Kick.flag is a bool field, not a float",
        "clips/mixed.json: curves[4]: Kick has no field \"kickUp\"",
    };
    for (const char* e : expected) EXPECT_EQ(CountLogged(e), 1) << e;
    // Pins the total as well, so that an extra report with some other wording is noticed too.
    EXPECT_EQ(problems.size(), 4u);
    EXPECT_NEAR(X(r), 2, 1e-4);
    EXPECT_FLOAT_EQ(r.kick->yaw, 3);
    EXPECT_FALSE(r.kick->flag);
}

// Takes a path relative to the engine's data directory. A file that cannot be opened comes back as
// an empty string, without an error at this point.
std::string ReadData(const std::string& path) {
    std::ifstream in(std::filesystem::path(eng::DataDir()) / path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST_F(AnimTest, ContentNamesTheClipsAndTheDefaultPlaysAutomatically) {
    // Registration comes before the load, because the scene text asks for Animation and Kick by
    // type; Kick belongs to the test support and has to be registered separately.
    eng::RegisterAnim();
    eng::RegisterComponent<Kick>();
    const auto result = eng::SceneLoader::LoadText(ReadData("scenes/rig.json"), "scenes/rig.json");
    ASSERT_TRUE(result.ok);
    eng::GameObject* rig = eng::GameObject::Find("Rig");
    eng::GameObject* still = eng::GameObject::Find("Still");
    ASSERT_TRUE(rig && still);
    auto* anim = rig->GetComponent<Animation>();
    EXPECT_TRUE(
        Logged("Animation on \"Rig\": clips[0] \"clips/broken.json\" is not a loadable clip; skipped"));
    // The refused clip leaves no state behind, not even an empty one, while the good clip in the
    // same list is kept and plays.
    EXPECT_EQ(anim->states().size(), 1u);
    EXPECT_TRUE(anim->IsPlaying("Rise"));
    EXPECT_FALSE(still->GetComponent<Animation>()->isPlaying());

    Frames(5);
    EXPECT_NEAR(rig->transform()->localPosition.y, 1, 1e-4);
    EXPECT_NEAR(rig->transform()->Find("Gun")->gameObject()->GetComponent<Kick>()->pitch, 4, 1e-3);
    EXPECT_EQ(rig->GetComponent<Kick>()->calls, (std::vector<std::string>{"Say half"}));

    // A copy names the same clips and plays them on its own.
    eng::GameObject* copy = eng::Instantiate(rig);
    Frames(5);
    // The copy starts from the beginning: five frames take it to 1, while the original has had ten
    // and is at 2. A shared playhead would give both the same height.
    EXPECT_NEAR(copy->transform()->localPosition.y, 1, 1e-4);
    EXPECT_TRUE(copy->GetComponent<Animation>()->IsPlaying("Rise"));  // clamp forever keeps playing
    EXPECT_NEAR(rig->transform()->localPosition.y, 2, 1e-4);
}

}  // namespace
