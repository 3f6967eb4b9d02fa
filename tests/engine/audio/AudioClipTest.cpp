// Clips from WAV files: the length comes from the header for every sample layout we accept, and every
// kind of bad file gives one error naming the file and the fault, and a null clip.

#include <cstring>

#include "AudioTestSupport.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCount.h"

namespace audiotest {
namespace {

using eng::AudioClip;

class AudioClipTest : public AudioTest {};

TEST_F(AudioClipTest, LengthComesFromTheHeaderForEachSampleLayout) {
    const struct {
        const char* name;
        double seconds;
        int rate, channels, bits, format;
    } cases[] = {
        {"mono16.wav", 0.5, 8000, 1, 16, 1},
        {"stereo8.wav", 1.25, 11025, 2, 8, 1},
        {"float.wav", 0.75, 22050, 1, 32, 3},
        {"pcm24.wav", 2.0, 8000, 2, 24, 1},
    };
    for (const auto& c : cases) {
        WriteFile(c.name, Wav(c.seconds, c.rate, c.channels, c.bits, c.format));
        const auto clip = AudioClip::Load(c.name);
        ASSERT_TRUE(clip) << c.name;
        EXPECT_NEAR(clip->length(), c.seconds, 1e-4) << c.name;
        EXPECT_EQ(clip->channels(), c.channels) << c.name;
        EXPECT_EQ(clip->frequency(), c.rate) << c.name;
        EXPECT_EQ(clip->samples().size(), clip->frameCount() * static_cast<size_t>(c.channels * c.bits / 8));
    }
    EXPECT_TRUE(problems.empty());
}

TEST_F(AudioClipTest, ExtraChunksAndTheExtensibleFormatAreRead) {
    std::vector<uint8_t> bytes = Wav(1.0, 8000);
    // A "LIST" chunk of odd size (padded) between "fmt " and "data", as editors write them.
    const std::vector<uint8_t> list = {'L', 'I', 'S', 'T', 3, 0, 0, 0, 'a', 'b', 'c', 0};
    bytes.insert(bytes.begin() + 36, list.begin(), list.end());
    WriteFile("tagged.wav", bytes);
    const auto tagged = AudioClip::Load("tagged.wav");
    ASSERT_TRUE(tagged);
    EXPECT_NEAR(tagged->length(), 1.0, 1e-6);

    std::vector<uint8_t> ext = Wav(0.5, 8000);
    ext[20] = 0xFE;  // format tag 0xFFFE, with the real tag (PCM) in a 40-byte chunk's sub-format
    ext[21] = 0xFF;
    ext[16] = 40;
    std::vector<uint8_t> tail(24, 0);
    tail[0] = 22;  // extension size
    tail[8] = 1;   // sub-format GUID starts with the PCM tag
    ext.insert(ext.begin() + 36, tail.begin(), tail.end());
    WriteFile("ext.wav", ext);
    const auto extensible = AudioClip::Load("ext.wav");
    ASSERT_TRUE(extensible);
    EXPECT_NEAR(extensible->length(), 0.5, 1e-6);
}

TEST_F(AudioClipTest, BadFilesGiveANullClipAndOneErrorNamingTheFileAndTheFault) {
    std::vector<uint8_t> truncated = Wav(1.0, 8000);
    truncated.resize(truncated.size() - 100);
    std::vector<uint8_t> adpcm = Wav(1.0, 8000);
    adpcm[20] = 2;
    std::vector<uint8_t> badBlock = Wav(1.0, 8000);
    badBlock[32] = 3;
    std::vector<uint8_t> noChannels = Wav(1.0, 8000);
    noChannels[22] = 0;
    std::vector<uint8_t> noData = Wav(0.0, 8000);
    std::memcpy(&noData[36], "junk", 4);
    const std::vector<uint8_t> riffOnly = {'R', 'I', 'F', 'F', 4, 0, 0, 0, 'W', 'A', 'V', 'E'};
    const std::vector<uint8_t> text = {'h', 'e', 'l', 'l', 'o'};

    const struct {
        const char* file;
        std::vector<uint8_t> bytes;
        const char* fault;
    } cases[] = {
        {"text.wav", text, "not a RIFF/WAVE file"},
        {"nofmt.wav", riffOnly, "no \"fmt \" chunk"},
        {"nodata.wav", noData, "no \"data\" chunk"},
        {"short.wav", truncated, "claims 16000 bytes"},
        {"adpcm.wav", adpcm, "unsupported sample format 2"},
        {"block.wav", badBlock, "block size 3 does not match"},
        {"mute.wav", noChannels, "0 channels"},
    };
    for (const auto& c : cases) {
        WriteFile(c.file, c.bytes);
        problems.clear();
        EXPECT_FALSE(AudioClip::Load(c.file)) << c.file;
        ASSERT_EQ(problems.size(), 1u) << c.file;
        EXPECT_NE(problems[0].find(c.file), std::string::npos) << problems[0];
        EXPECT_NE(problems[0].find(c.fault), std::string::npos) << problems[0];
    }

    problems.clear();
    EXPECT_FALSE(AudioClip::Load("sounds/missing.wav"));
    EXPECT_TRUE(Logged("sounds/missing.wav: no such file"));
    // Reported once: a sound played every frame does not flood the log.
    EXPECT_FALSE(AudioClip::Load("sounds/missing.wav"));
    EXPECT_EQ(CountLogged("missing.wav"), 1);
}

TEST_F(AudioClipTest, LoadingIsSharedPerPathAndForgottenByAnEngineReset) {
    WriteFile("a.wav", Wav(1.0));
    const auto first = AudioClip::Load("a.wav");
    EXPECT_EQ(AudioClip::Load("a.wav"), first);
    EXPECT_EQ(first->name(), "a");

    WriteFile("a.wav", Wav(2.0));
    eng::Engine::Reset();
    const auto reread = AudioClip::Load("a.wav");
    ASSERT_TRUE(reread);
    EXPECT_NEAR(reread->length(), 2.0, 1e-6);
}

// What a long run counts as sounds in memory: a loaded file stays (the cache keeps it for the next
// use), a generated clip goes when its last holder lets go.
TEST_F(AudioClipTest, TheLiveCountKeepsLoadedFilesAndDropsReleasedGeneratedClips) {
    const size_t before = eng::LiveAudioClipCount();
    WriteFile("a.wav", Wav(1.0));
    auto loaded = AudioClip::Load("a.wav");
    auto beep = AudioClip::Create("beep", 0.25);
    EXPECT_EQ(eng::LiveAudioClipCount(), before + 2);
    loaded.reset();
    beep.reset();
    EXPECT_EQ(eng::LiveAudioClipCount(), before + 1);
    eng::Engine::Reset();
    EXPECT_EQ(eng::LiveAudioClipCount(), before);
}

// A new scene lets go of the files nothing holds (a mission need not keep the hub's sounds), keeps the
// ones still held, and keeps remembering a bad file so it is reported once.
TEST_F(AudioClipTest, ASceneChangeLetsGoOfFilesNothingHoldsAndKeepsTheHeldOnes) {
    WriteFile("held.wav", Wav(1.0));
    WriteFile("loose.wav", Wav(0.5));
    WriteFile("bad.wav", std::vector<uint8_t>{1, 2, 3, 4});
    const auto held = AudioClip::Load("held.wav");
    const std::weak_ptr<const AudioClip> loose = AudioClip::Load("loose.wav");
    EXPECT_EQ(AudioClip::Load("bad.wav"), nullptr);
    const size_t reports = problems.size();
    const size_t live = eng::LiveAudioClipCount();

    eng::Engine::SceneUnloaded();
    EXPECT_TRUE(loose.expired());
    EXPECT_EQ(eng::LiveAudioClipCount(), live - 1);
    EXPECT_EQ(AudioClip::Load("held.wav"), held);
    const auto reread = AudioClip::Load("loose.wav");
    ASSERT_TRUE(reread);
    EXPECT_NEAR(reread->length(), 0.5, 1e-6);
    EXPECT_EQ(AudioClip::Load("bad.wav"), nullptr);
    EXPECT_EQ(problems.size(), reports);
}

TEST_F(AudioClipTest, GeneratedClipsHaveTheirLengthAndRefuseBadValues) {
    const auto beep = AudioClip::Create("beep", 0.25);
    ASSERT_TRUE(beep);
    EXPECT_DOUBLE_EQ(beep->length(), 0.25);
    EXPECT_EQ(beep->name(), "beep");
    EXPECT_EQ(AudioClip::FromKey(beep->key()), beep);
    EXPECT_FALSE(AudioClip::Create("bad", -1.0));
    EXPECT_TRUE(Logged("AudioClip::Create(\"bad\")"));
}

// Content names clips by path; a copy of the object keeps the very same clip, generated or loaded.
TEST_F(AudioClipTest, ClipFieldsLoadFromContentAndSurviveInstantiate) {
    WriteFile("sounds/shot.wav", Wav(0.4));
    WriteFile("sounds/broken.wav", {'x'});
    const auto result = eng::SceneLoader::LoadText(R"({"objects": [
        {"name": "Gun", "components": [{"type": "AudioSource", "fields": {"clip": "sounds/shot.wav", "playOnAwake": false}}]},
        {"name": "Bad", "components": [{"type": "AudioSource", "fields": {"clip": "sounds/broken.wav", "volume": 0.5}}]}
    ]})",
                                                   "clips.json");
    ASSERT_TRUE(result.ok);
    const auto* gun = eng::GameObject::Find("Gun")->GetComponent<eng::AudioSource>();
    ASSERT_TRUE(gun->clip);
    EXPECT_NEAR(gun->clip->length(), 0.4, 1e-6);
    // The broken clip is reported; the rest of the object still loads.
    const auto* bad = eng::GameObject::Find("Bad")->GetComponent<eng::AudioSource>();
    EXPECT_FALSE(bad->clip);
    EXPECT_FLOAT_EQ(bad->volume, 0.5f);
    EXPECT_TRUE(Logged("sounds/broken.wav: not a RIFF/WAVE file"));

    auto* made = eng::GameObject::Create("Made")->AddComponent<eng::AudioSource>();
    made->clip = AudioClip::Create("tone", 1.0);
    const eng::GameObject* copy = eng::Instantiate(made->gameObject());
    EXPECT_EQ(copy->GetComponent<eng::AudioSource>()->clip, made->clip);
    EXPECT_EQ(eng::Instantiate(gun->gameObject())->GetComponent<eng::AudioSource>()->clip, gun->clip);
}

}  // namespace
}  // namespace audiotest
