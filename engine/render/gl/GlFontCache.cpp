/*
 * Turns font files into glyph textures and lines of text into quads. Get is the way in: it loads
 * the file through FileBytes, has Bake pack and upload the glyphs at a whole pixel size, stamps
 * the face as used and lets Evict trim the cache. The static functions then measure and place text
 * from that face, scaling baked metrics to the requested size. Get and Free make GL calls, so they
 * need a current context. Both maps store null for failures, which stops repeated attempts.
 */
#include "engine/render/gl/GlFontCache.h"

#include <stb_truetype.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <sstream>

#include "engine/log/Log.h"
#include "engine/resources/Resources.h"

namespace eng {
namespace {

struct Range {
    int first;
    int count;
};
// First code point and count: 0x7F - 0x20 = 95 characters and 0x100 - 0xA0 = 96. Pack and Bake
// both use this table. Code points must stay below kGlyphSlots, and another range also means
// raising the count of 2 in Pack.
constexpr Range kRanges[] = {{0x20, 0x7F - 0x20}, {0xA0, 0x100 - 0xA0}};
constexpr int kGlyphSlots = 256;
constexpr int kMaxAtlasSide = 2048;

/// Packs the ranges into a bitmap, growing it until they fit. False when even the largest does not.
bool Pack(const std::string& bytes, int pixels, std::vector<uint8_t>& bitmap, int& width, int& height,
          std::vector<stbtt_packedchar>& chars) {
    chars.assign(kGlyphSlots, stbtt_packedchar{});
    for (width = 128, height = 128; width <= kMaxAtlasSide && height <= kMaxAtlasSide;) {
        // Each attempt starts from an empty bitmap of the new size, because everything is packed
        // again from the beginning.
        bitmap.assign(static_cast<size_t>(width) * static_cast<size_t>(height), 0);
        stbtt_pack_context pc;
        if (!stbtt_PackBegin(&pc, bitmap.data(), width, height, 0, 1, nullptr)) return false;
        stbtt_PackSetOversampling(&pc, 1, 1);
        stbtt_pack_range ranges[2];
        for (size_t i = 0; i < 2; ++i) {
            ranges[i] = stbtt_pack_range{};
            ranges[i].font_size = static_cast<float>(pixels);
            ranges[i].first_unicode_codepoint_in_range = kRanges[i].first;
            ranges[i].num_chars = kRanges[i].count;
            // Shifts the output so that chars is indexed by code point: 'A' lands at chars[65],
            // where Bake looks for it.
            ranges[i].chardata_for_range = chars.data() + kRanges[i].first;
        }
        const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
        const int ok = stbtt_PackFontRanges(&pc, data, 0, ranges, 2);
        stbtt_PackEnd(&pc);
        if (ok) return true;
        // Grow the shorter side: 128 x 128, 256 x 128, 256 x 256 ...
        if (width <= height)
            width *= 2;
        else
            height *= 2;
    }
    return false;
}

GLuint UploadGlyphs(const std::vector<uint8_t>& bitmap, int width, int height) {
    // The texture bound before is put back at the end, so a bake in the middle of other GL work
    // does not change the binding.
    GLint previous = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &previous);
    GLuint id = 0;
    glGenTextures(1, &id);
    glBindTexture(GL_TEXTURE_2D, id);
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, bitmap.data());
    // White glyphs whose coverage is the alpha, so text shares the sprites' shader.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_R, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_G, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_B, GL_ONE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_SWIZZLE_A, GL_RED);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, 0);
    glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(previous));
    return id;
}

const GlFontCache::Face::Glyph* GlyphOf(const GlFontCache::Face& face, char32_t c) {
    if (c == U'\t') c = U' ';
    if (c < face.glyphs.size() && face.glyphs[c].present) return &face.glyphs[c];
    // Code points outside the baked ranges, control characters included, fall back to '?'. Null is
    // left for a face without even that, and callers skip the character.
    return face.glyphs[U'?'].present ? &face.glyphs[U'?'] : nullptr;
}

float Scale(const GlFontCache::Face& face, float pixels) {
    // Metrics are stored at the baked size: a 192 pixel line from a face baked at 96 doubles them.
    return pixels / static_cast<float>(face.bakedPixels);
}

}  // namespace

void GlFontCache::Free() {
    for (auto& [key, face] : faces)
        if (face) glDeleteTextures(1, &face->texture);
    // The file bytes stay in memory, so a later Get can bake again without reading the disk.
    faces.clear();
}

const std::string* GlFontCache::FileBytes(const std::string& path) {
    // A null entry counts as found, so a failed path returns here without touching the disk again.
    if (const auto it = files.find(path); it != files.end()) return it->second.get();
    std::unique_ptr<std::string> bytes;
    if (const auto file = ResourcePath(path); !file) {
        LogError("render: font " + path + ": no such file under " + DataDir());
    } else {
        std::ifstream in(*file, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        auto contents = std::make_unique<std::string>(text.str());
        const auto* data = reinterpret_cast<const unsigned char*>(contents->data());
        stbtt_fontinfo info;
        // Contents under 12 bytes are refused before stb_truetype reads the header, since it takes
        // no length and cannot check for the end itself.
        const int offset = contents->size() >= 12 ? stbtt_GetFontOffsetForIndex(data, 0) : -1;
        if (offset < 0 || !stbtt_InitFont(&info, data, offset))
            LogError("render: font " + path + ": not a TrueType font");
        else
            bytes = std::move(contents);
    }
    // A failed file is remembered too, so a bad font is reported once, not every frame.
    return files.emplace(path, std::move(bytes)).first->second.get();
}

std::unique_ptr<GlFontCache::Face> GlFontCache::Bake(const std::string& path, const std::string& bytes,
                                                     int pixels) {
    const auto* data = reinterpret_cast<const unsigned char*>(bytes.data());
    stbtt_fontinfo info;
    if (!stbtt_InitFont(&info, data, stbtt_GetFontOffsetForIndex(data, 0))) return nullptr;
    std::vector<uint8_t> bitmap;
    std::vector<stbtt_packedchar> chars;
    int width = 0;
    int height = 0;
    // On success, width and height hold the bitmap size that fitted, which the texture coordinates
    // below are divided by.
    if (!Pack(bytes, pixels, bitmap, width, height, chars)) {
        LogError("render: font " + path + ": its glyphs at " + std::to_string(pixels) +
                 " pixels do not fit a texture of " + std::to_string(kMaxAtlasSide) + " pixels");
        return nullptr;
    }
    auto face = std::make_unique<Face>();
    face->bakedPixels = pixels;
    int ascent = 0, descent = 0, gap = 0;
    stbtt_GetFontVMetrics(&info, &ascent, &descent, &gap);
    // Font metrics come in the font's own units; this factor makes the span from ascent to descent
    // equal `pixels`.
    const float scale = stbtt_ScaleForPixelHeight(&info, static_cast<float>(pixels));
    face->ascent = static_cast<float>(ascent) * scale;
    face->lineGap = static_cast<float>(gap) * scale;
    face->glyphs.resize(kGlyphSlots);
    const glm::vec2 size(static_cast<float>(width), static_cast<float>(height));
    for (const Range& r : kRanges)
        for (int c = r.first; c < r.first + r.count; ++c) {
            const stbtt_packedchar& p = chars[static_cast<size_t>(c)];
            Face::Glyph& g = face->glyphs[static_cast<size_t>(c)];
            g.present = true;
            g.advance = p.xadvance;
            // stb's offsets run down from the baseline; here y runs up.
            g.offMin = {p.xoff, -p.yoff2};
            g.offMax = {p.xoff2, -p.yoff};
            // Bitmap row 0 (the top) is texture row 0, so a glyph's bottom is its larger row.
            g.uvMin = glm::vec2(p.x0, p.y1) / size;
            g.uvMax = glm::vec2(p.x1, p.y0) / size;
        }
    face->texture = UploadGlyphs(bitmap, width, height);
    return face;
}

void GlFontCache::Evict() {
    // Failed sizes stay remembered (they hold no texture), so they are reported once.
    auto baked = [&] {
        return static_cast<size_t>(
            std::count_if(faces.begin(), faces.end(), [](const auto& f) { return f.second != nullptr; }));
    };
    // Counts baked faces only, so null entries never push out a usable one. While the count is
    // above the limit, at least one baked face exists and `oldest` is found.
    while (baked() > kMaxFaces) {
        auto oldest = faces.end();
        for (auto it = faces.begin(); it != faces.end(); ++it)
            if (it->second && (oldest == faces.end() || it->second->lastUse < oldest->second->lastUse))
                oldest = it;
        // The texture goes first, because erasing the entry destroys the only record of its id.
        glDeleteTextures(1, &oldest->second->texture);
        faces.erase(oldest);
    }
}

const GlFontCache::Face* GlFontCache::Get(const std::string& path, float pixels) {
    // Written as a negated comparison so that NaN is refused along with zero and negative sizes.
    if (!(pixels > 0.0f) || !std::isfinite(pixels)) return nullptr;
    // A request for 20.4 uses the face baked at 20, 3 uses the one at 6, and 200 uses the one at
    // 96. The callers pass the real size again when measuring, so the result is still scaled to
    // it.
    const int baked = std::clamp(static_cast<int>(std::lround(pixels)), kMinBakedPixels, kMaxBakedPixels);
    const auto key = std::make_pair(path, baked);
    auto it = faces.find(key);
    if (it == faces.end()) {
        const std::string* bytes = FileBytes(path);
        if (!bytes) return nullptr;
        // Bake may return null; the entry is stored all the same, and the check below answers
        // later requests without baking again.
        it = faces.emplace(key, Bake(path, *bytes, baked)).first;
    }
    if (!it->second) return nullptr;
    // Must be stamped before Evict: a new face starts with lastUse 0 and would be the first to go.
    it->second->lastUse = ++uses;
    const Face* face = it->second.get();
    Evict();  // never this face: it is the one used last
    // The pointer stays good while other faces come and go, but a later Get may evict this face,
    // so use it before asking for many others.
    return face;
}

float GlFontCache::LineWidth(const Face& face, std::u32string_view line, float pixels) {
    float width = 0.0f;
    // Adds up advances at the baked size and scales once at the end; no kerning is applied, which
    // matches how Layout moves the pen.
    for (const char32_t c : line)
        if (const Face::Glyph* g = GlyphOf(face, c)) width += g->advance;
    return width * Scale(face, pixels);
}

float GlFontCache::Ascent(const Face& face, float pixels) { return face.ascent * Scale(face, pixels); }

float GlFontCache::LineHeight(const Face& face, float pixels) {
    // bakedPixels already covers ascent to descent, so only the gap is added. With 20 baked pixels
    // and a gap of 2, a 40 pixel line steps by 44.
    return (static_cast<float>(face.bakedPixels) + face.lineGap) * Scale(face, pixels);
}

void GlFontCache::Layout(const Face& face, std::u32string_view line, glm::vec2 pen, float pixels,
                         std::vector<GlGlyphQuad>& out) {
    const float scale = Scale(face, pixels);
    for (const char32_t c : line) {
        const Face::Glyph* g = GlyphOf(face, c);
        if (!g) continue;
        // Blank glyphs such as the space have an empty box: they add no quad but still move the
        // pen.
        if (g->offMax.x > g->offMin.x && g->offMax.y > g->offMin.y)
            out.push_back({pen + g->offMin * scale, pen + g->offMax * scale, g->uvMin, g->uvMax});
        // The pen is a copy, so the caller's position does not move; LineWidth tells how far the
        // line reached.
        pen.x += g->advance * scale;
    }
}

}  // namespace eng
