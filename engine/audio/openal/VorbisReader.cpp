/*
 * Turns a whole Ogg Vorbis file held in memory into interleaved 16-bit little-endian samples.
 * Decode checks the byte count and the "OggS" prefix, opens the stream with stb_vorbis and
 * validates its channel count and rate. DecodeFrames then pulls chunks until the decoder delivers
 * no more. A failure at any step fills `error` and returns no audio, so samples decoded before it
 * are dropped.
 */
#include "engine/audio/openal/VorbisReader.h"

#include <climits>
#include <memory>
#include <string_view>

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>  // the implementation is compiled into libstb

namespace eng {
namespace {

struct ErrorText {
    int code;
    std::string_view text;
};

constexpr ErrorText kErrors[] = {
    {VORBIS_outofmem, "not enough memory to decode it"},
    {VORBIS_feature_not_supported, "it uses a Vorbis feature the decoder lacks (floor type 0)"},
    {VORBIS_too_many_channels, "it has more channels than the decoder takes"},
    {VORBIS_unexpected_eof, "the file is truncated"},
    {VORBIS_invalid_setup, "its Vorbis setup header is damaged"},
    {VORBIS_invalid_stream, "its Vorbis stream is damaged"},
    {VORBIS_missing_capture_pattern, "not an Ogg stream (no \"OggS\" page)"},
    {VORBIS_invalid_stream_structure_version, "unknown Ogg page version"},
    {VORBIS_continued_packet_flag_invalid, "its Ogg pages are out of order"},
    {VORBIS_incorrect_stream_serial_number, "it mixes several Ogg streams"},
    {VORBIS_invalid_first_page, "its first Ogg page is not a Vorbis header (another codec?)"},
    {VORBIS_bad_packet_type, "its Vorbis headers are damaged"},
    {VORBIS_ogg_skeleton_not_supported, "it starts with an Ogg skeleton stream, which is not supported"},
};

// Searches the table in order; a code that is not listed still yields a message, with its number
// in it.
std::string DescribeError(int code) {
    for (const ErrorText& e : kErrors)
        if (e.code == code) return std::string(e.text);
    return "not a playable Ogg Vorbis file (decoder error " + std::to_string(code) + ")";
}

// As the deleter of VorbisPtr this closes the decoder on every way out of Decode, early returns
// included.
struct Closer {
    void operator()(stb_vorbis* v) const { stb_vorbis_close(v); }
};
using VorbisPtr = std::unique_ptr<stb_vorbis, Closer>;

// Splitting by shift and mask puts the low byte first whatever the host's byte order. For example,
// -2 becomes 0xFFFE and is stored as FE FF.
void AppendLittleEndian(std::vector<uint8_t>& out, const short* samples, size_t count) {
    for (size_t i = 0; i < count; ++i) {
        const auto v = static_cast<uint16_t>(samples[i]);
        out.push_back(static_cast<uint8_t>(v & 0xff));
        out.push_back(static_cast<uint8_t>(v >> 8));
    }
}

/// Decodes every frame of an opened stream into `audio`; false with `error` when it fails midway.
bool DecodeFrames(stb_vorbis* vorbis, VorbisAudio& audio, std::string& error) {
    const size_t channels = static_cast<size_t>(audio.channels);
    // Room for 4096 frames per call; for stereo that is 8192 shorts.
    std::vector<short> chunk(4096 * channels);
    for (;;) {
        // The decoder takes the buffer size in shorts over all channels but returns frames, hence
        // the multiplication by `channels` below.
        const int frames = stb_vorbis_get_samples_short_interleaved(vorbis, audio.channels, chunk.data(),
                                                                    static_cast<int>(chunk.size()));
        // Zero frames can mean the end of the stream or a failure; the error query after the loop
        // tells them apart.
        if (frames <= 0) break;
        const size_t count = static_cast<size_t>(frames) * channels;
        // `samples` holds bytes, so half its size is the number of samples so far, all channels
        // counted. Testing before the append keeps the buffer within the limit.
        if (audio.samples.size() / 2 + count > VorbisReader::kMaxSamples) {
            error = "it decodes to more than " + std::to_string(VorbisReader::kMaxSamples) +
                    " samples (expected a short sound effect)";
            return false;
        }
        AppendLittleEndian(audio.samples, chunk.data(), count);
    }
    // Reading the error also clears it in stb_vorbis, so the code is kept in a variable and not
    // queried twice.
    if (const int code = stb_vorbis_get_error(vorbis); code != VORBIS__no_error) {
        error = DescribeError(code);
        return false;
    }
    if (audio.samples.empty()) {
        error = "it holds no audio frames";
        return false;
    }
    return true;
}

}  // namespace

bool VorbisReader::LooksLikeOgg(std::span<const uint8_t> bytes) {
    return bytes.size() >= 4 && bytes[0] == 'O' && bytes[1] == 'g' && bytes[2] == 'g' && bytes[3] == 'S';
}

std::optional<VorbisAudio> VorbisReader::Decode(std::span<const uint8_t> bytes, std::string& error) {
    // stb_vorbis takes the length as an int; this bound makes the cast below lossless.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) {
        error = "the file is too large to decode";
        return std::nullopt;
    }
    if (!LooksLikeOgg(bytes)) {
        error = DescribeError(VORBIS_missing_capture_pattern);
        return std::nullopt;
    }
    int code = 0;
    // The decoder reads from the caller's bytes without copying them, so they must stay alive
    // until it closes, which happens before Decode returns.
    VorbisPtr vorbis(stb_vorbis_open_memory(bytes.data(), static_cast<int>(bytes.size()), &code, nullptr));
    if (!vorbis) {
        error = DescribeError(code);
        return std::nullopt;
    }
    const stb_vorbis_info info = stb_vorbis_get_info(vorbis.get());
    // Has to come before DecodeFrames, which sizes its buffer and counts samples by the channel
    // number.
    if (info.channels < 1 || info.channels > kMaxChannels || info.sample_rate < 1 ||
        info.sample_rate > 384000) {
        error = std::to_string(info.channels) + " channels at " + std::to_string(info.sample_rate) +
                " Hz (expected 1 to " + std::to_string(kMaxChannels) + " channels at 1 to 384000 Hz)";
        return std::nullopt;
    }
    VorbisAudio audio;
    audio.channels = info.channels;
    audio.sampleRate = static_cast<int>(info.sample_rate);
    if (!DecodeFrames(vorbis.get(), audio, error)) return std::nullopt;
    return audio;
}

}  // namespace eng
