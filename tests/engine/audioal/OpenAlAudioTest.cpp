// The OpenAL device, on OpenAL Soft's null output (it mixes in real time but plays into nothing):
// voices play, hold, pause, loop and end as the silent device times them.

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <functional>
#include <thread>

#include "AlTestSupport.h"
#include "engine/audio/openal/OpenAlAudio.h"
#include "engine/audio/silent/SilentAudio.h"
#include "engine/log/Log.h"
#include "engine/scene/Scene.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// OpenAL Soft reads its driver list once, at its first call in the process: the null output makes a
// real device of this machine, sound card or not.
const bool kNullOutput = (setenv("ALSOFT_DRIVERS", "null", 1), true);

// Gives a clock span as fractional seconds, the unit GetTime and clip lengths use.
double Seconds(Clock::duration d) { return std::chrono::duration<double>(d).count(); }

/// Waits until `done` holds, for at most 5 s of a busy machine; whether it held.
bool WaitUntil(const std::function<bool()>& done) {
    // The steady clock cannot jump when the system time is set, so the 5 s limit is real elapsed
    // time.
    const auto deadline = Clock::now() + 5s;
    while (!done()) {
        // Checked only after `done` has failed, so a condition that already holds returns true
        // without a sleep, and one that never holds ends the test with a failure instead of a
        // hang.
        if (Clock::now() > deadline) return false;
        // The sleep leaves the processor to the mixer. It also means an end is noticed late, which
        // is why the tests below put only lower bounds on measured durations.
        std::this_thread::sleep_for(2ms);
    }
    return true;
}

// Opens a fresh device for each test, so voices, buffers, the listener and the global pause never
// carry over from one test to the next.
class OpenAlAudioTest : public altest::ClipTest {
protected:
    void SetUp() override {
        ClipTest::SetUp();
        // The constant's initialiser sets the environment variable, and it has to have run before
        // Open makes the first OpenAL call.
        ASSERT_TRUE(kNullOutput);
        std::string error;
        audio = eng::OpenAlAudio::Open(error);
        // Skipping in SetUp keeps the test body from running, so the bodies may use `audio`
        // without a null check. TearDown still runs then, and resetting an empty pointer does
        // nothing.
        if (!audio) GTEST_SKIP() << "OpenAL Soft has no null output on this machine: " << error;
    }
    void TearDown() override {
        // The device goes before the base class tears down, the reverse of the order in SetUp.
        audio.reset();
        ClipTest::TearDown();
    }
    // Creates a voice and starts it from the beginning. Play comes last because giving a voice a
    // clip stops it, and because pitch and loop should hold from the first sample. Parameters not
    // passed here keep the defaults of VoiceParams.
    eng::VoiceId PlayingVoice(const eng::AudioClipPtr& clip, float pitch = 1.0f, bool loop = false) {
        const eng::VoiceId v = audio->CreateVoice();
        audio->SetClip(v, clip);
        eng::VoiceParams p;
        p.pitch = pitch;
        p.loop = loop;
        audio->SetParams(v, p);
        audio->Play(v);
        return v;
    }

    std::unique_ptr<eng::OpenAlAudio> audio;
};

TEST_F(OpenAlAudioTest, AVoicePlaysForItsClipsLengthThenReadsStopped) {
    const auto v = PlayingVoice(ToneClip("tone.wav", 0.15));
    // Taken after Play, so the measured span comes out slightly shorter than the real playing
    // time.
    const auto start = Clock::now();
    EXPECT_TRUE(audio->IsPlaying(v));
    EXPECT_TRUE(audio->IsSounding(v));
    // A voice just started must be near its beginning; the 0.1 s leaves room for a slow machine
    // and is still short of the clip's 0.15 s.
    EXPECT_LT(audio->GetTime(v), 0.1);
    ASSERT_TRUE(WaitUntil([&] { return !audio->IsPlaying(v); }));
    // 0.03 s under the clip's length, to absorb the late start of the measurement and the mixer's
    // step size. There is no upper bound, since a busy machine may notice the end late.
    EXPECT_GE(Seconds(Clock::now() - start), 0.12);
    // A voice that ran out reads 0, not the clip's length, and it counts as stopped rather than
    // paused.
    EXPECT_EQ(audio->GetTime(v), 0.0);
    EXPECT_FALSE(audio->IsPaused(v));
}

TEST_F(OpenAlAudioTest, TheSizeOfThePitchSetsTheSpeed) {
    // A 0.15 s clip at pitch -0.5 lasts 0.3 s: the sign is ignored, the speed halved.
    const auto v = PlayingVoice(ToneClip("tone.wav", 0.15), -0.5f);
    const auto start = Clock::now();
    // 0.2 s lies past the 0.15 s the clip lasts at normal speed and before the 0.3 s it lasts at
    // half speed, so a voice that ignored the pitch would already have ended.
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(audio->IsPlaying(v));
    ASSERT_TRUE(WaitUntil([&] { return !audio->IsPlaying(v); }));
    // 0.3 s less a tenth for the start of the measurement and the mixer's step size.
    EXPECT_GE(Seconds(Clock::now() - start), 0.27);
}

// Two ways of holding a voice are checked, and both must look the same from outside: IsPlaying
// stays true, IsSounding turns false and the position stands still. That differs from SetPaused,
// which makes IsPlaying false.
TEST_F(OpenAlAudioTest, PitchZeroAndTheGlobalPauseHoldAVoiceThatStillCountsAsPlaying) {
    const auto clip = ToneClip("tone.wav", 0.4);
    const auto v = PlayingVoice(clip);
    eng::VoiceParams held;
    held.pitch = 0.0f;
    audio->SetParams(v, held);
    // Read after the hold takes effect, so the comparison after the sleep can be exact: a held
    // voice may not advance at all.
    const double at = audio->GetTime(v);
    std::this_thread::sleep_for(60ms);
    EXPECT_TRUE(audio->IsPlaying(v));
    EXPECT_FALSE(audio->IsSounding(v));
    EXPECT_DOUBLE_EQ(audio->GetTime(v), at);
    // The default parameters bring back a pitch other than zero, and the voice goes on without
    // another call to Play.
    audio->SetParams(v, eng::VoiceParams{});
    EXPECT_TRUE(audio->IsSounding(v));

    audio->SetGlobalPause(true);
    // Read once the pause is on, for the same exact comparison as above.
    const double pausedAt = audio->GetTime(v);
    std::this_thread::sleep_for(60ms);
    EXPECT_TRUE(audio->IsPlaying(v));
    EXPECT_FALSE(audio->IsSounding(v));
    EXPECT_DOUBLE_EQ(audio->GetTime(v), pausedAt);
    // A voice started during the pause waits at its start for the pause to end.
    const auto late = audio->CreateVoice();
    audio->SetClip(late, clip);
    // Starting at 0.25 s shows that the requested offset is kept through the pause, not only the
    // wish to play.
    audio->Play(late, 0.25);
    EXPECT_TRUE(audio->IsPlaying(late));
    EXPECT_FALSE(audio->IsSounding(late));
    EXPECT_NEAR(audio->GetTime(late), 0.25, 1e-3);
    // One call releases both voices, the one interrupted by the pause and the one started during
    // it.
    audio->SetGlobalPause(false);
    EXPECT_TRUE(audio->IsSounding(v));
    EXPECT_TRUE(audio->IsSounding(late));
    // Both must still run out by themselves after being held: `late` has 0.15 s left and `v` less
    // than 0.4 s.
    EXPECT_TRUE(WaitUntil([&] { return !audio->IsPlaying(v) && !audio->IsPlaying(late); }));
}

TEST_F(OpenAlAudioTest, PauseKeepsThePositionAndSetTimeMovesIt) {
    const auto v = audio->CreateVoice();
    audio->SetClip(v, ToneClip("tone.wav", 0.5));
    audio->Play(v, 0.1);
    // The voice may have moved on since Play, so only a lower bound holds; the millisecond allows
    // for rounding of the offset.
    EXPECT_GE(audio->GetTime(v), 0.1 - 1e-3);
    audio->SetPaused(v, true);
    const double at = audio->GetTime(v);
    std::this_thread::sleep_for(50ms);
    EXPECT_TRUE(audio->IsPaused(v));
    // A voice paused by itself is not playing, unlike one held by pitch zero or the global pause.
    EXPECT_FALSE(audio->IsPlaying(v));
    EXPECT_DOUBLE_EQ(audio->GetTime(v), at);
    // Moving a paused voice must not start it: the new position is read back while it is still
    // paused, and playback goes on from there after the resume.
    audio->SetTime(v, 0.3);
    EXPECT_NEAR(audio->GetTime(v), 0.3, 1e-3);
    audio->SetPaused(v, false);
    EXPECT_TRUE(audio->IsPlaying(v));
    EXPECT_GE(audio->GetTime(v), 0.3 - 1e-3);
    audio->SetTime(v, 9.0);  // past the end of a clip that does not loop: it has finished
    EXPECT_FALSE(audio->IsPlaying(v));
    EXPECT_EQ(audio->GetTime(v), 0.0);
    audio->SetPaused(v, true);  // no effect on a stopped voice
    EXPECT_FALSE(audio->IsPaused(v));
}

TEST_F(OpenAlAudioTest, ALoopingVoiceGoesOnUntilItsLoopIsCleared) {
    // The clip lasts 0.05 s, so the 0.2 s sleep below spans about four passes; a voice that failed
    // to loop would have stopped long before.
    const auto v = PlayingVoice(ToneClip("short.wav", 0.05), 1.0f, true);
    std::this_thread::sleep_for(200ms);
    EXPECT_TRUE(audio->IsPlaying(v));
    // The time is the position within the current pass, not the total time played, so it stays
    // below the clip's length.
    EXPECT_LT(audio->GetTime(v), 0.05);
    // Default parameters clear the loop while the voice plays. It is not cut off by that call; it
    // has to run out on its own.
    audio->SetParams(v, eng::VoiceParams{});
    EXPECT_TRUE(WaitUntil([&] { return !audio->IsPlaying(v); }));
}

// The silent device is what the tests and the headless runner time sounds with; the real device must
// answer every state question the same way.
TEST_F(OpenAlAudioTest, AnswersLikeTheSilentDeviceStepByStep) {
    const auto wallStart = Clock::now();
    // The silent device gets its time from a function. Feeding it the wall clock lets it advance
    // at the same pace as the real device, which mixes in real time.
    eng::SilentAudio silent([wallStart] { return Seconds(Clock::now() - wallStart); });
    const auto clip = ToneClip("tone.wav", 0.5);
    const auto empty = eng::AudioClip::Create("nothing", 0.0);
    eng::VoiceParams looping;
    looping.loop = true;
    const eng::VoiceId a = audio->CreateVoice();
    const eng::VoiceId s = silent.CreateVoice();
    // The steps are cumulative: each one starts from the state the one before it left, so their
    // order is part of the test. For example, "stop the finished voice" needs the step that played
    // from past the end, and the pause and move steps need the looping voice.
    const struct {
        const char* step;
        // Takes the common interface and a handle, so the same action runs on both devices, each
        // with the handle it issued itself.
        std::function<void(eng::IAudio&, eng::VoiceId)> apply;
    } steps[] = {
        {"play without a clip", [](eng::IAudio& d, eng::VoiceId v) { d.Play(v); }},
        {"give the clip", [&](eng::IAudio& d, eng::VoiceId v) { d.SetClip(v, clip); }},
        {"play from 0.2 s", [](eng::IAudio& d, eng::VoiceId v) { d.Play(v, 0.2); }},
        {"play from past the end", [](eng::IAudio& d, eng::VoiceId v) { d.Play(v, 0.7); }},
        {"stop the finished voice", [](eng::IAudio& d, eng::VoiceId v) { d.Stop(v); }},
        {"loop", [&](eng::IAudio& d, eng::VoiceId v) { d.SetParams(v, looping); }},
        {"looping, play from the end", [](eng::IAudio& d, eng::VoiceId v) { d.Play(v, 0.5); }},
        {"pause", [](eng::IAudio& d, eng::VoiceId v) { d.SetPaused(v, true); }},
        {"move while paused", [](eng::IAudio& d, eng::VoiceId v) { d.SetTime(v, 0.25); }},
        {"resume", [](eng::IAudio& d, eng::VoiceId v) { d.SetPaused(v, false); }},
        {"stop", [](eng::IAudio& d, eng::VoiceId v) { d.Stop(v); }},
        {"pause a stopped voice", [](eng::IAudio& d, eng::VoiceId v) { d.SetPaused(v, true); }},
        {"move a stopped voice", [](eng::IAudio& d, eng::VoiceId v) { d.SetTime(v, 0.3); }},
        {"no loop", [](eng::IAudio& d, eng::VoiceId v) { d.SetParams(v, eng::VoiceParams{}); }},
        {"a clip of no length", [&](eng::IAudio& d, eng::VoiceId v) { d.SetClip(v, empty); }},
        {"play it", [](eng::IAudio& d, eng::VoiceId v) { d.Play(v); }},
        {"back to the clip, played",
         [&](eng::IAudio& d, eng::VoiceId v) {
             // Play is in the same step because the step after this one must begin with a playing
             // voice; it then gives the very same clip again and still has to match the silent
             // device.
             d.SetClip(v, clip);
             d.Play(v, 0.1);
         }},
        {"a new clip stops the voice", [&](eng::IAudio& d, eng::VoiceId v) { d.SetClip(v, clip); }},
        {"destroyed", [](eng::IAudio& d, eng::VoiceId v) { d.DestroyVoice(v); }},
        {"played after destruction", [](eng::IAudio& d, eng::VoiceId v) { d.Play(v); }},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.step);
        // The two calls follow each other directly, so both devices start the step at nearly the
        // same moment.
        step.apply(*audio, a);
        step.apply(silent, s);
        EXPECT_EQ(audio->IsPlaying(a), silent.IsPlaying(s));
        EXPECT_EQ(audio->IsPaused(a), silent.IsPaused(s));
        // The 0.05 s covers the gap between the two calls and the step size of the real mixer. The
        // states above have no such slack and must match exactly.
        EXPECT_NEAR(audio->GetTime(a), silent.GetTime(s), 0.05);
        // Also compares the counts after the voice is destroyed and then played again, so a stale
        // handle that revived a voice would show here.
        EXPECT_EQ(audio->VoiceCount(), silent.VoiceCount());
    }
}

TEST_F(OpenAlAudioTest, StaleHandlesDoNothingAndTheDeviceRunsOutOfVoicesCleanly) {
    const auto first = audio->CreateVoice();
    audio->DestroyVoice(first);
    const auto second = audio->CreateVoice();
    // The freed slot is used again at once, so the index alone cannot tell the two voices apart;
    // the generation does.
    EXPECT_EQ(second.index, first.index);
    EXPECT_NE(second.generation, first.generation);
    // `first` and `second` share a slot, so if the generation were ignored these calls would start
    // `second`. That is why both are checked below.
    audio->SetClip(first, ToneClip("tone.wav", 0.3));
    audio->Play(first);
    EXPECT_FALSE(audio->IsPlaying(first));
    EXPECT_FALSE(audio->IsPlaying(second));
    // There is no mix for a stale handle, so a caller must be ready for a null pointer.
    EXPECT_EQ(audio->MixOf(first), nullptr);
    EXPECT_FALSE(audio->IsPlaying(eng::VoiceId{}));

    // `second` still holds a slot, so it belongs in the list whose valid handles are compared with
    // VoiceCount.
    std::vector<eng::VoiceId> all{second};
    // Eight requests more than the limit, so the last ones must fail whatever number of voices the
    // device grants.
    for (size_t i = 0; i < eng::OpenAlAudio::kMaxVoices + 8; ++i) all.push_back(audio->CreateVoice());
    const auto valid = std::count_if(all.begin(), all.end(), [](eng::VoiceId v) { return v.valid(); });
    // An upper bound and not an equality: a device that grants fewer voices than the limit passes
    // too.
    EXPECT_LE(static_cast<size_t>(valid), eng::OpenAlAudio::kMaxVoices);
    EXPECT_EQ(audio->VoiceCount(), static_cast<size_t>(valid));
    EXPECT_FALSE(all.back().valid());
}

TEST_F(OpenAlAudioTest, VoicesShareAClipsBufferWhichGoesWithTheLastOfThem) {
    auto clip = ToneClip("tone.wav", 0.2);
    const auto a = PlayingVoice(clip);
    const auto b = PlayingVoice(clip);
    // Two voices on one clip need a single buffer; a buffer for each voice would give 2.
    EXPECT_EQ(audio->BufferCount(), 1u);
    audio->DestroyVoice(a);
    audio->DestroyVoice(b);
    // The clip has two holders left after the voices, this pointer and the clip cache. Both have
    // to let go before the clip itself can die.
    clip.reset();
    eng::Engine::Reset();  // drops the clip cache's hold on the file's clip
    // Giving a voice a new clip brings the count up to date: the old buffer is gone and the new
    // one is there, so 1. A kept buffer would make it 2.
    const auto other = PlayingVoice(ToneClip("other.wav", 0.2));
    EXPECT_EQ(audio->BufferCount(), 1u) << "the buffer of a clip nobody holds was kept";
    EXPECT_TRUE(audio->IsPlaying(other));
}

TEST_F(OpenAlAudioTest, MovingTheListenerRemixesPositionedVoices) {
    const auto clip = ToneClip("tone.wav", 0.3);
    const auto positioned = audio->CreateVoice();
    const auto flat = audio->CreateVoice();
    eng::VoiceParams p;
    // Full blend gives this voice distance and direction, while `flat` keeps the defaults and
    // serves as the control.
    p.spatialBlend = 1.0f;
    p.minDistance = 1.0f;
    p.maxDistance = 100.0f;
    p.position = {0, 0, 10};
    audio->SetClip(positioned, clip);
    audio->SetParams(positioned, p);
    audio->SetClip(flat, clip);
    audio->SetParams(flat, eng::VoiceParams{});
    // Distance 10 with a minimum of 1 gives 1/10. The voice is ahead, which is -z on the device's
    // axes.
    EXPECT_NEAR(audio->MixOf(positioned)->gain, 0.1f, 1e-5f);
    EXPECT_NEAR(audio->MixOf(positioned)->direction.z, -1.0f, 1e-5f);

    // From z = 12 the voice at z = 10 is 2 away, so its gain becomes 1/2 and its direction turns
    // to +z. No parameters are set again, so SetListener itself has to work out the mix anew.
    audio->SetListener({{0, 0, 12}, {1, 0, 0, 0}});  // now past it: the voice is behind
    EXPECT_NEAR(audio->MixOf(positioned)->gain, 0.5f, 1e-5f);
    EXPECT_NEAR(audio->MixOf(positioned)->direction.z, 1.0f, 1e-5f);
    EXPECT_NEAR(audio->MixOf(flat)->gain, 1.0f, 1e-5f);
    EXPECT_EQ(audio->MixOf(flat)->direction, glm::vec3(0.0f));
}

TEST_F(OpenAlAudioTest, ResetReturnsTheDeviceToItsFirstState) {
    audio->SetMasterVolume(0.3f);
    audio->SetListener({{1, 2, 3}, {1, 0, 0, 0}});
    audio->SetGlobalPause(true);
    // Leaves a voice and a buffer behind, so the zero counts after Reset mean that something was
    // released.
    PlayingVoice(ToneClip("tone.wav", 0.3));
    audio->Reset();
    EXPECT_EQ(audio->VoiceCount(), 0u);
    EXPECT_EQ(audio->BufferCount(), 0u);
    EXPECT_FLOAT_EQ(audio->MasterVolume(), 1.0f);
    EXPECT_FALSE(audio->GlobalPause());
    EXPECT_EQ(audio->Listener(), eng::ListenerPose{});
    // The device stays usable after Reset. A voice that sounds also shows that the global pause is
    // really lifted, not only reported so.
    const auto v = PlayingVoice(ToneClip("again.wav", 0.3));
    EXPECT_TRUE(audio->IsSounding(v));
}

// Without any output device (no sound card, no sound server) the game still runs, silently.
TEST(OpenAlFallbackTest, WithoutAnOutputDeviceTheGamePlaysSilentlyWithOneLogLine) {
    // This style runs the test program anew for the child process, so OpenAL has not been called
    // there and still reads the driver list set below.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child reports through its exit code: 0 only for a silent device and exactly one log
    // line. The last argument must also be found in what the child writes to its error output.
    EXPECT_EXIT(
        {
            setenv("ALSOFT_DRIVERS", "no-such-output", 1);  // read at OpenAL's first call: this process
            int lines = 0;
            eng::SetLogSink([&lines](eng::LogLevel, std::string_view) { ++lines; });
            const auto device = eng::OpenAlAudio::OpenOrSilent();
            std::exit(device && device->Name() == "silent" && lines == 1 ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "without sound");
}

}  // namespace
