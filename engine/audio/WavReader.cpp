/*
 * Walks the chunks of a WAV file once, noting the format and where the sample data lies, and joins
 * the two only after the walk, so the chunks may come in either order. ReadFmt decodes the format
 * fields and CheckFmt turns away layouts outside the supported set. A failure comes back as an
 * empty optional with the reason in error. The byte helpers check no bounds and rely on the size
 * tests made before they are called.
 */
#include "engine/audio/WavReader.h"

#include <cstring>

namespace eng {
namespace {

constexpr uint16_t kFormatPcm = 1;
constexpr uint16_t kFormatFloat = 3;
constexpr uint16_t kFormatExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
constexpr int kMaxSampleRate = 384000;

// Little-endian on every host: the bytes 44 AC give 0xAC44, which is 44100. Both at and at + 1
// must lie inside b.
uint16_t U16(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint16_t>(b[at] | (b[at + 1] << 8));
}
uint32_t U32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) | (static_cast<uint32_t>(b[at + 1]) << 8) |
           (static_cast<uint32_t>(b[at + 2]) << 16) | (static_cast<uint32_t>(b[at + 3]) << 24);
}
bool Tag(std::span<const uint8_t> b, size_t at, const char* tag) { return std::memcmp(&b[at], tag, 4) == 0; }

struct FmtChunk {
    uint16_t format = 0;
    int channels = 0;
    int sampleRate = 0;
    int blockAlign = 0;
    int bits = 0;
};

std::optional<FmtChunk> ReadFmt(std::span<const uint8_t> body, std::string& error) {
    if (body.size() < 16) {
        error = "\"fmt \" chunk is " + std::to_string(body.size()) + " bytes (expected at least 16)";
        return std::nullopt;
    }
    FmtChunk f;
    f.format = U16(body, 0);
    f.channels = U16(body, 2);
    // A rate above the limit is stored as 0, so the cast to int cannot turn negative and CheckFmt
    // reports it as out of range.
    f.sampleRate = static_cast<int>(U32(body, 4) > static_cast<uint32_t>(kMaxSampleRate) ? 0 : U32(body, 4));
    f.blockAlign = U16(body, 12);
    f.bits = U16(body, 14);
    // The extensible chunk names the real format in the first two bytes of its sub-format GUID.
    if (f.format == kFormatExtensible && body.size() >= 26) f.format = U16(body, 24);
    return f;
}

bool CheckFmt(const FmtChunk& f, std::string& error) {
    if (f.format != kFormatPcm && f.format != kFormatFloat) {
        error = "unsupported sample format " + std::to_string(f.format) +
                " (expected PCM 1, float 3 or extensible)";
        return false;
    }
    const bool bitsOk = f.format == kFormatFloat
                            ? f.bits == 32
                            : (f.bits == 8 || f.bits == 16 || f.bits == 24 || f.bits == 32);
    if (!bitsOk) {
        error = "unsupported " + std::to_string(f.bits) + "-bit samples";
        return false;
    }
    if (f.channels < 1 || f.channels > kMaxChannels) {
        error = std::to_string(f.channels) + " channels (expected 1 to " + std::to_string(kMaxChannels) + ")";
        return false;
    }
    if (f.sampleRate < 1) {
        error = "sample rate out of range (expected 1 to " + std::to_string(kMaxSampleRate) + " Hz)";
        return false;
    }
    // Stereo 16-bit needs 2 * 16 / 8 = 4. Channels and bits have passed their checks by now, so
    // equality also proves blockAlign is at least 1, which the remainder at the end of Parse
    // divides by.
    if (f.blockAlign != f.channels * f.bits / 8) {
        error = "block size " + std::to_string(f.blockAlign) + " does not match " +
                std::to_string(f.channels) + " channels of " + std::to_string(f.bits) + " bits";
        return false;
    }
    return true;
}

}  // namespace

std::optional<WavFormat> WavReader::Parse(std::span<const uint8_t> bytes, std::string& error) {
    if (bytes.size() < 12 || !Tag(bytes, 0, "RIFF") || !Tag(bytes, 8, "WAVE")) {
        error = "not a RIFF/WAVE file";
        return std::nullopt;
    }
    std::optional<FmtChunk> fmt;
    std::optional<WavFormat> out;
    size_t at = 12;
    // A chunk header takes eight bytes, four of tag and four of size; a shorter tail ends the walk
    // without an error.
    while (at + 8 <= bytes.size()) {
        const uint32_t size = U32(bytes, at + 4);
        const size_t body = at + 8;
        const size_t available = bytes.size() - body;
        // Comparing against the bytes left, instead of adding size to body first, cannot overflow,
        // and it keeps the subspan below within the file.
        if (size > available) {
            error = "chunk \"" + std::string(reinterpret_cast<const char*>(&bytes[at]), 4) + "\" claims " +
                    std::to_string(size) + " bytes but the file has " + std::to_string(available) + " left";
            return std::nullopt;
        }
        if (Tag(bytes, at, "fmt ")) {
            // A later format chunk replaces an earlier one and must pass the same checks, while
            // for data the first chunk wins.
            fmt = ReadFmt(bytes.subspan(body, size), error);
            if (!fmt || !CheckFmt(*fmt, error)) return std::nullopt;
        } else if (Tag(bytes, at, "data") && !out) {
            out = WavFormat{};
            out->dataOffset = body;
            out->dataSize = size;
        }
        // A 5-byte body moves on by 6. If the pad byte is absent at the end of the file, at lands
        // one past the end and the loop stops.
        at = body + size + (size & 1u);  // chunks are padded to an even size
    }
    if (!fmt) {
        error = "no \"fmt \" chunk";
        return std::nullopt;
    }
    if (!out) {
        error = "no \"data\" chunk";
        return std::nullopt;
    }
    out->channels = fmt->channels;
    out->sampleRate = fmt->sampleRate;
    out->bitsPerSample = fmt->bits;
    out->isFloat = fmt->format == kFormatFloat;
    out->blockAlign = fmt->blockAlign;
    // With 4-byte frames, 10 bytes of data become 8.
    out->dataSize -= out->dataSize % static_cast<size_t>(out->blockAlign);  // a partial last frame is dropped
    return out;
}

}  // namespace eng
