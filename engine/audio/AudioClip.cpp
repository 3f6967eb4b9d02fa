/*
 * Loads, generates and caches sound clips. A path goes through the cache first; on a miss the file
 * is read whole, recognised as OGG or else parsed as WAV, and turned into one shared clip.
 * Generated clips hold no samples and are tracked by weak pointers, so the cache can find them
 * again without keeping them alive. Loaded files are owned by the cache until a scene unload finds
 * no other holder or an engine reset empties it. Both kinds are built by one factory, whose
 * deleter keeps the live count right.
 */
#include "engine/audio/AudioClip.h"

#include <atomic>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>

#include "engine/audio/ClipCount.h"
#include "engine/audio/WavReader.h"
#include "engine/audio/openal/VorbisReader.h"
#include "engine/log/Log.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Engine.h"

namespace eng {

namespace {
// Atomic: the thread that lets go of the last holder frees the clip.
std::atomic<size_t> liveClips{0};
}  // namespace

// Relaxed order is enough: the number stands alone and no other memory is read on the strength of
// it.
size_t LiveAudioClipCount() { return liveClips.load(std::memory_order_relaxed); }

// Every clip is made here, so the count sees each one made and freed.
struct AudioClipFactory {
    static std::shared_ptr<AudioClip> Make() {
        ++liveClips;
        // The custom deleter lowers the count when the last shared owner goes. It also gives the
        // clip its own control block, so a leftover weak pointer in the cache does not keep the
        // clip's memory.
        return std::shared_ptr<AudioClip>(new AudioClip(), [](const AudioClip* clip) {
            --liveClips;
            delete clip;
        });
    }
};

namespace {

constexpr std::string_view kGeneratedPrefix = "generated:";
// Packaged sounds are short effects; anything this big is not one of ours.
constexpr uintmax_t kMaxFileBytes = 64u * 1024u * 1024u;

// The transparent comparator std::less<> lets both maps be searched with a string_view, without
// building a string for each lookup.
struct ClipCache {
    std::map<std::string, AudioClipPtr, std::less<>> loaded;  // null: the file failed, reported once
    std::map<std::string, std::weak_ptr<const AudioClip>, std::less<>> generated;
    uint64_t nextGenerated = 1;
};

ClipCache& Cache() {
    static ClipCache cache;
    return cache;
}

// Back to the first-start state with the rest of the engine: files are read again after a reset.
const bool kResetHooked = (Engine::OnReset([] { Cache() = ClipCache(); }), true);
// A new scene: the files that nothing plays or holds any more are let go (the device's copies with
// them) and read again when asked for; failed files stay remembered, so they are reported once.
const bool kSceneHooked = (Engine::OnSceneUnloaded([] {
                               // A use count of 1 means the cache is the sole holder. The null
                               // check comes first so that failure marks survive the sweep.
                               std::erase_if(Cache().loaded, [](const auto& entry) {
                                   return entry.second && entry.second.use_count() == 1;
                               });
                           }),
                           true);

// Reads the whole file or logs one line and returns nullopt. `shown` appears only in messages;
// `path` is what gets resolved. A file of exactly 67108864 bytes still passes, one byte more is
// refused before any buffer is allocated.
std::optional<std::vector<uint8_t>> ReadFile(const std::string& path, const std::string& shown) {
    std::error_code ec;
    const auto resolved = ResourcePath(path);
    if (!resolved) {
        LogError("AudioClip: " + shown + ": no such file under " + DataDir());
        return std::nullopt;
    }
    const uintmax_t size = std::filesystem::file_size(*resolved, ec);
    if (ec || size > kMaxFileBytes) {
        LogError("AudioClip: " + shown + ": " +
                 (ec ? "cannot read the file size"
                     : std::to_string(size) + " bytes is larger than the limit of " +
                           std::to_string(kMaxFileBytes)));
        return std::nullopt;
    }
    std::ifstream in(*resolved, std::ios::binary);
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    if (!in || !in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(size))) {
        LogError("AudioClip: " + shown + ": cannot read the file");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace

// Builds the clip but leaves the cache alone; Load stores the result, null included. The bit depth
// and float flag keep their defaults of 16 and false.
AudioClipPtr AudioClip::LoadOgg(const std::vector<uint8_t>& bytes, const std::string& key) {
    std::string error;
    auto ogg = VorbisReader::Decode(bytes, error);
    if (!ogg) {
        LogError("AudioClip: " + key + ": " + error);
        return nullptr;
    }
    auto clip = AudioClipFactory::Make();
    clip->clipName = std::filesystem::path(key).stem().string();
    clip->clipKey = key;
    clip->sampleRate = ogg->sampleRate;
    clip->channelCount = ogg->channels;
    // Frames and length are asked of the decoder's result before its samples are moved out below.
    clip->frames = ogg->frameCount();
    clip->lengthSeconds = ogg->lengthSeconds();
    clip->sampleBytes = std::move(ogg->samples);  // 16-bit little-endian, the clip's default layout
    return clip;
}

AudioClipPtr AudioClip::Load(std::string_view path) {
    ClipCache& cache = Cache();
    if (auto it = cache.loaded.find(path); it != cache.loaded.end()) return it->second;
    const std::string key(path);
    // Creates the entry as null before reading, so each early return below leaves a failure mark
    // that the lookup above finds next time. The reference stays valid because map nodes do not
    // move.
    AudioClipPtr& slot = cache.loaded[key];
    auto bytes = ReadFile(key, key);
    if (!bytes) return nullptr;
    std::string error;
    if (VorbisReader::LooksLikeOgg(*bytes)) return slot = LoadOgg(*bytes, key);
    const auto format = WavReader::Parse(*bytes, error);
    if (!format) {
        LogError("AudioClip: " + key + ": " + error);
        return nullptr;
    }
    auto clip = AudioClipFactory::Make();
    clip->clipName = std::filesystem::path(key).stem().string();
    clip->clipKey = key;
    clip->sampleRate = format->sampleRate;
    clip->channelCount = format->channels;
    clip->bits = format->bitsPerSample;
    clip->floatSamples = format->isFloat;
    clip->frames = format->frameCount();
    clip->lengthSeconds = format->lengthSeconds();
    // Copies just the data chunk's bytes; the headers around it are left behind with the file
    // buffer.
    const auto first = bytes->begin() + static_cast<std::ptrdiff_t>(format->dataOffset);
    clip->sampleBytes.assign(first, first + static_cast<std::ptrdiff_t>(format->dataSize));
    slot = clip;
    return slot;
}

AudioClipPtr AudioClip::Create(std::string name, double lengthSeconds, int sampleRate, int channels) {
    // The finite test is needed besides the sign test, since NaN < 0 is false. A length of 0 is
    // accepted and gives a clip of 0 frames.
    if (!std::isfinite(lengthSeconds) || lengthSeconds < 0 || sampleRate < 1 || channels < 1) {
        LogError("AudioClip::Create(\"" + name + "\"): length " + std::to_string(lengthSeconds) + " s, " +
                 std::to_string(sampleRate) + " Hz, " + std::to_string(channels) +
                 " channels (expected a length >= 0 and at least 1 Hz and 1 channel)");
        return nullptr;
    }
    ClipCache& cache = Cache();
    // Sweeps out dead weak entries once 64 have gathered, which spares small caches the walk.
    // Entries of clips still held stay, so the map may grow past 64.
    if (cache.generated.size() >= 64)
        std::erase_if(cache.generated, [](const auto& e) { return e.second.expired(); });
    auto clip = AudioClipFactory::Make();
    // The running number keeps two clips of the same name apart. The key must be built before
    // `name` is moved from on the next line.
    clip->clipKey = std::string(kGeneratedPrefix) + name + "#" + std::to_string(cache.nextGenerated++);
    clip->clipName = std::move(name);
    clip->sampleRate = sampleRate;
    clip->channelCount = channels;
    // Rounds to the nearest whole frame: 0.5 s at 44100 Hz gives 22050.
    clip->frames = static_cast<size_t>(std::llround(lengthSeconds * sampleRate));
    clip->lengthSeconds = lengthSeconds;
    cache.generated[clip->clipKey] = clip;
    return clip;
}

// The prefix picks the route: anything without it is a file path and may be loaded here. A
// generated key never creates a clip; an unknown key or one whose clip has been freed gives null.
AudioClipPtr AudioClip::FromKey(std::string_view key) {
    if (!key.starts_with(kGeneratedPrefix)) return Load(key);
    ClipCache& cache = Cache();
    const auto it = cache.generated.find(key);
    return it == cache.generated.end() ? nullptr : it->second.lock();
}

}  // namespace eng
