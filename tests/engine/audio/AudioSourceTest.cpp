// Sources on the silent device: how long a clip plays (real time, length / |pitch|), looping, stop,
// pause and resume, one-shots, the global pause, the one-shot at a point, and the roll-off guard.

#include <cmath>

#include "AudioTestSupport.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"

namespace audiotest {
namespace {

using eng::AudioClip;
using eng::AudioRolloffMode;
using eng::AudioSource;
using eng::GameObject;

constexpr double kFrame = 1.0 / 60.0;

class AudioSourceTest : public AudioTest {
protected:
    AudioSource* MakeSource(double clipSeconds, const char* name = "Speaker") {
        AudioSource* s = GameObject::Create(name)->AddComponent<AudioSource>();
        s->clip = AudioClip::Create("clip", clipSeconds);
        return s;
    }
};

TEST_F(AudioSourceTest, PlaysForItsLengthOverTheAbsolutePitchInRealTime) {
    const struct {
        float pitch;
        float timeScale;
        double expected;  // real seconds of a 1-s clip
    } cases[] = {
        {1.0f, 1.0f, 1.0}, {2.0f, 1.0f, 0.5},  {-2.0f, 1.0f, 0.5},
        {0.5f, 1.0f, 2.0}, {1.0f, 0.25f, 1.0},  // slow motion does not stretch sounds; only the pitch does
        {1.0f, 0.0f, 1.0}};
    for (const auto& c : cases) {
        eng::Engine::Reset();
        eng::Time::SetTimeScale(c.timeScale);
        AudioSource* s = MakeSource(1.0);
        s->pitch = c.pitch;
        s->Play();
        RunFor(c.expected - 3 * kFrame);
        EXPECT_TRUE(s->isPlaying()) << "pitch " << c.pitch << ", time scale " << c.timeScale;
        RunFor(4 * kFrame);
        EXPECT_FALSE(s->isPlaying()) << "pitch " << c.pitch << ", time scale " << c.timeScale;
        EXPECT_FLOAT_EQ(s->time(), 0.0f);
    }
}

TEST_F(AudioSourceTest, APitchChangeMidwayKeepsThePositionAndChangesTheRemainingTime) {
    AudioSource* s = MakeSource(1.0);
    s->Play();
    RunFor(0.5);
    EXPECT_NEAR(s->time(), 0.5, 1e-3);
    s->pitch = 0.5f;  // reaches the device at this frame's late update
    RunFor(1.0 - 2 * kFrame);
    EXPECT_TRUE(s->isPlaying());
    RunFor(3 * kFrame);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, ALoopingSourcePlaysOnUntilStopped) {
    AudioSource* s = MakeSource(0.5);
    s->loop = true;
    s->Play();
    RunFor(1.75);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.25, 1e-3);  // wrapped into the clip
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndPlayOrUnPauseResumesIt) {
    AudioSource* s = MakeSource(1.0);
    s->Play();
    RunFor(0.25);
    s->Pause();
    EXPECT_FALSE(s->isPlaying());
    RunFor(5.0);
    EXPECT_NEAR(s->time(), 0.25, 1e-3);
    s->UnPause();
    EXPECT_TRUE(s->isPlaying());
    RunFor(0.25);
    s->Pause();
    s->Play();  // resumes where it was held
    EXPECT_NEAR(s->time(), 0.5, 1e-3);
    RunFor(0.5 - 2 * kFrame);
    EXPECT_TRUE(s->isPlaying());
    RunFor(3 * kFrame);
    EXPECT_FALSE(s->isPlaying());

    s->Play();  // a finished source starts from the beginning
    RunFor(0.5);
    s->Play();  // and a playing one restarts
    EXPECT_NEAR(s->time(), 0.0, 1e-6);
}

TEST_F(AudioSourceTest, OneShotsLayerOverThePlayingClipAndCountAsPlaying) {
    AudioSource* s = MakeSource(0.25);
    const auto shot = AudioClip::Create("shot", 1.0);
    s->PlayOneShot(shot, 0.5f);
    EXPECT_TRUE(s->isPlaying());
    s->Play();  // the clip does not cut the one-shot
    RunFor(0.5);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FLOAT_EQ(s->time(), 0.0f);  // the clip itself has ended
    RunFor(0.5 + kFrame);
    EXPECT_FALSE(s->isPlaying());
    EXPECT_EQ(device->VoiceCount(), 1u);  // finished one-shots give their voice back

    s->PlayOneShot(shot);
    s->PlayOneShot(shot);
    s->Stop();
    EXPECT_FALSE(s->isPlaying());
    s->PlayOneShot(nullptr);  // a missing clip plays nothing
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, OnlyAnEnabledSourceOnAnActiveObjectPlays) {
    AudioSource* s = MakeSource(1.0);
    s->Play();
    s->enabled = false;
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_FALSE(s->isPlaying());
    EXPECT_TRUE(Logged("AudioSource on \"Speaker\": Play refused"));

    s->enabled = true;  // playOnAwake plays it again on enabling
    EXPECT_TRUE(s->isPlaying());
    s->gameObject()->SetActive(false);
    EXPECT_FALSE(s->isPlaying());
    s->playOnAwake = false;
    s->gameObject()->SetActive(true);
    EXPECT_FALSE(s->isPlaying());
}

TEST_F(AudioSourceTest, TheGlobalPauseHoldsEverySoundAndResumesIt) {
    AudioSource* s = MakeSource(1.0);
    s->Play();
    RunFor(0.5);
    eng::AudioListener::SetPause(true);
    RunFor(10.0);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_NEAR(s->time(), 0.5, 1e-3);
    eng::AudioListener::SetPause(false);
    RunFor(0.5 - 2 * kFrame);
    EXPECT_TRUE(s->isPlaying());
    RunFor(3 * kFrame);
    EXPECT_FALSE(s->isPlaying());

    eng::AudioListener::SetVolume(3.0f);
    EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 1.0f);
    eng::AudioListener::SetVolume(0.25f);
    eng::AudioListener::SetPause(true);
    eng::Engine::Reset();  // back to full volume, not paused
    EXPECT_FLOAT_EQ(eng::AudioListener::volume(), 1.0f);
    EXPECT_FALSE(eng::AudioListener::pause());
}

TEST_F(AudioSourceTest, AClipAtAPointPlaysFromATemporaryObjectRemovedWhenItEnds) {
    AudioSource::PlayClipAtPoint(AudioClip::Create("splash", 0.5), {3, 0, 4}, 0.75f);
    GameObject* holder = GameObject::Find("One shot audio");
    ASSERT_TRUE(holder);
    const eng::Ref<GameObject> ref(holder);
    const AudioSource* s = holder->GetComponent<AudioSource>();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(holder->transform()->position(), glm::vec3(3, 0, 4));
    EXPECT_FLOAT_EQ(s->CurrentParams().volume, 0.75f);
    EXPECT_FLOAT_EQ(s->CurrentParams().spatialBlend, 1.0f);

    RunFor(0.5 - 2 * kFrame);
    EXPECT_TRUE(ref);
    RunFor(3 * kFrame);
    EXPECT_FALSE(ref);
    EXPECT_EQ(device->VoiceCount(), 0u);

    AudioSource::PlayClipAtPoint(nullptr, {0, 0, 0});
    EXPECT_FALSE(GameObject::Find("One shot audio"));
}

TEST_F(AudioSourceTest, DestroyingASourceFreesItsVoices) {
    AudioSource* s = MakeSource(5.0);
    s->Play();
    s->PlayOneShot(AudioClip::Create("b", 5.0));
    EXPECT_EQ(device->VoiceCount(), 2u);
    eng::Destroy(s->gameObject());
    Frames(1);
    EXPECT_EQ(device->VoiceCount(), 0u);
}

TEST_F(AudioSourceTest, ReplacingTheDeviceSilencesSourcesUntilTheyPlayAgain) {
    AudioSource* s = MakeSource(5.0);
    s->Play();
    eng::AudioSystem::Use(std::make_unique<eng::SilentAudio>());
    EXPECT_FALSE(s->isPlaying());
    s->Play();
    EXPECT_TRUE(s->isPlaying());
    EXPECT_EQ(eng::AudioSystem::Device().VoiceCount(), 1u);
}

TEST_F(AudioSourceTest, RollOffStaysFiniteWhenMaxDistanceIsNotAboveMinDistance) {
    const struct {
        AudioRolloffMode mode;
        float min, max, distance, gain;
    } cases[] = {
        {AudioRolloffMode::Linear, 1, 11, 6, 0.5f},
        {AudioRolloffMode::Linear, 1, 11, 20, 0.0f},
        {AudioRolloffMode::Linear, 1, 11, 0.5f, 1.0f},
        {AudioRolloffMode::Logarithmic, 2, 100, 8, 0.25f},
        {AudioRolloffMode::Logarithmic, 2, 10, 40, 0.2f},  // held at its max-distance value
        // Content leaves both at 0, or max below min: no division by zero, no NaN.
        {AudioRolloffMode::Linear, 0, 0, 0, 1.0f},
        {AudioRolloffMode::Linear, 0, 0, 3, 0.0f},
        {AudioRolloffMode::Linear, 5, 2, 4, 1.0f},
        {AudioRolloffMode::Linear, 5, 2, 6, 0.0f},
        {AudioRolloffMode::Logarithmic, 5, 2, 50, 0.998f},  // no fade beyond the guarded range
    };
    for (const auto& c : cases) {
        const float gain = AudioSource::DistanceGain(c.mode, c.min, c.max, c.distance);
        EXPECT_TRUE(std::isfinite(gain));
        EXPECT_NEAR(gain, c.gain, 1e-4) << "min " << c.min << " max " << c.max << " at " << c.distance;
    }

    // The bank sources of the missions: minimum and maximum distance 0, linear roll-off.
    AudioSource* s = MakeSource(1.0);
    s->minDistance = 0;
    s->maxDistance = 0;
    s->rolloffMode = AudioRolloffMode::Linear;
    s->Play();
    const eng::VoiceParams* sent = device->ParamsOf({0, 1});
    ASSERT_TRUE(sent);
    EXPECT_GT(sent->maxDistance, sent->minDistance);
}

}  // namespace
}  // namespace audiotest
