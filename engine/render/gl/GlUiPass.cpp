/*
 * Builds the 2D batch from full-screen images and widget items, in the order they are given. Items
 * that cannot show are dropped first; the rest go to text layout or to the sprite path, which
 * passes partial radial fills on to a triangle fan. Textures come from the texture cache and glyph
 * quads from the font cache, and everything ends as quads or triangles in the one batch shared by
 * all the methods.
 */
#include "engine/render/gl/GlUiPass.h"

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/gtc/constants.hpp>

#include "engine/render/ScreenImage.h"
#include "engine/render/gl/GlTextureCache.h"

namespace eng {
namespace {

constexpr float kMinAlpha = 1.0f / 512.0f;  // below half a step of an 8-bit channel nothing shows

GlClip ClipOf(const UIDrawItem& item) { return {item.clipped, item.clipMin, item.clipSize}; }

// Starts with one empty line, so the result is never empty and AddText can safely subtract one
// from its size. A trailing newline adds an empty last line: "a\r\n" gives "a" and "".
std::vector<std::u32string> SplitLines(const std::u32string& text) {
    std::vector<std::u32string> lines(1);
    for (const char32_t c : text) {
        if (c == U'\n')
            lines.emplace_back();
        else if (c != U'\r')
            lines.back().push_back(c);
    }
    return lines;
}

/// Where a ray from the centre of the square [-1, 1]² at `angle` (radians clockwise from straight up)
/// leaves it.
glm::vec2 SquareEdge(float angle) {
    // Dividing by the larger component pushes the unit direction out to the square: a quarter pi
    // gives the corner (1, 1), half a pi gives (1, 0). Sine and cosine are never both zero, so the
    // divisor is not zero.
    const glm::vec2 d(std::sin(angle), std::cos(angle));
    return d / std::max(std::abs(d.x), std::abs(d.y));
}

}  // namespace

std::u32string GlUiPass::DecodeUtf8(const std::string& text) {
    std::u32string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const auto b = static_cast<unsigned char>(text[i]);
        // The high bits of the lead byte tell how many continuation bytes follow. A stray
        // continuation byte, or one from 0xF8 up, gives -1.
        const int extra = b < 0x80           ? 0
                          : (b >> 5) == 0x6  ? 1
                          : (b >> 4) == 0xE  ? 2
                          : (b >> 3) == 0x1E ? 3
                                             : -1;
        // The last byte needed sits at i + extra: a three-byte lead at index 1 of a three-byte
        // string would need index 3, so it counts as truncated.
        const bool truncated = extra > 0 && i + static_cast<size_t>(extra) >= text.size();
        if (extra < 0 || truncated) {
            out.push_back(U'\uFFFD');
            ++i;
            continue;
        }
        // The mask keeps the lead byte's payload, and each further byte adds six bits: 0xC3 0xA9
        // gives 0x03, then 0x03 << 6 | 0x29 = 0xE9.
        char32_t c = extra == 0 ? b : (b & (0x3F >> extra));
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<size_t>(k)]);
            ok = ok && (next & 0xC0) == 0x80;
            c = (c << 6) | (next & 0x3F);
        }
        out.push_back(ok ? c : U'\uFFFD');
        // After a bad sequence only the lead byte is skipped, so a good character behind it
        // survives: 0xC3 followed by 'A' gives U+FFFD and then 'A'.
        i += ok ? static_cast<size_t>(extra) + 1 : 1;
    }
    return out;
}

void GlUiPass::AddScreenImages(const std::vector<const ScreenImage*>& images, int width, int height) {
    const glm::vec2 screen(static_cast<float>(width), static_cast<float>(height));
    for (const ScreenImage* image : images) {
        if (image->color.a < kMinAlpha) continue;
        const GlTexture t = textures.Runtime(image->texture);
        batch.Quad(t.id, {}, glm::vec2(0.0f), screen, glm::vec2(0.0f), glm::vec2(1.0f), image->color);
    }
}

void GlUiPass::AddItems(const UIDrawList& list) {
    for (const UIDrawItem& item : list.items) {
        if (item.color.a < kMinAlpha || item.size.x <= 0.0f || item.size.y <= 0.0f) continue;
        // Written as a negated test so that a NaN clip size is rejected too.
        if (item.clipped && !(item.clipSize.x > 0.0f && item.clipSize.y > 0.0f)) continue;
        // Pixel bounds of a clip beyond any screen cannot become scissor integers.
        if (item.clipped && !(std::abs(item.clipMin.x) < 1e7f && std::abs(item.clipMin.y) < 1e7f &&
                              item.clipSize.x < 1e7f && item.clipSize.y < 1e7f))
            continue;
        if (item.kind == UIDrawItem::Kind::Text)
            AddText(item);
        else
            AddSprite(item);
    }
}

void GlUiPass::AddSprite(const UIDrawItem& item) {
    // Clamping would let NaN through, so a fill that is not finite counts as zero and draws
    // nothing.
    const float fill = std::isfinite(item.fillAmount) ? std::clamp(item.fillAmount, 0.0f, 1.0f) : 0.0f;
    if (fill <= 0.0f) return;
    // A valid run-time handle wins over a path; with neither, the white texture leaves a plain box
    // in the item's colour.
    const GlTexture t = item.runtimeTexture.IsValid() ? textures.Runtime(item.runtimeTexture)
                        : item.texture.empty()        ? textures.White()
                                                      : textures.Asset(item.texture, false);
    glm::vec2 uvMin(0.0f);
    glm::vec2 uvMax(1.0f);
    // Texels become texture coordinates: 64 texels from 32 on in a 128 wide texture span 0.25 to
    // 0.75. Without a positive texel size the whole texture is used.
    if (item.texelSize.x > 0.0f && item.texelSize.y > 0.0f && t.width > 0 && t.height > 0) {
        const glm::vec2 size(static_cast<float>(t.width), static_cast<float>(t.height));
        uvMin = item.texelMin / size;
        uvMax = (item.texelMin + item.texelSize) / size;
    }
    const GlClip clip = ClipOf(item);
    glm::vec2 max = item.min + item.size;
    if (fill < 1.0f) {
        if (item.fillMode == UIFillMode::Radial360) return AddRadial(t.id, clip, item, uvMin, uvMax);
        // Position and texture range shrink by the same fraction from the minimum side, so the
        // picture is cut off, not squeezed: a 100 wide item at 0.25 shows the first quarter of its
        // image, 25 wide.
        const int axis = item.fillMode == UIFillMode::Vertical ? 1 : 0;
        max[axis] = item.min[axis] + item.size[axis] * fill;
        uvMax[axis] = uvMin[axis] + (uvMax[axis] - uvMin[axis]) * fill;
    }
    batch.Quad(t.id, clip, item.min, max, uvMin, uvMax, item.color);
}

// Draws a clockwise sweep from straight up as triangles around the centre. It reads the item's own
// fill amount, unclamped, so the caller must have made sure that it lies between 0 and 1.
void GlUiPass::AddRadial(GLuint texture, const GlClip& clip, const UIDrawItem& item, glm::vec2 uvMin,
                         glm::vec2 uvMax) {
    const float end = glm::two_pi<float>() * item.fillAmount;
    // The sweep's edge points: its start, every corner it passes, its end.
    std::vector<float> angles{0.0f};
    for (int corner = 0; corner < 4; ++corner) {
        // Corners lie at 45, 135, 225 and 315 degrees. A fill of 0.5 ends at 180, so the angles
        // are 0, 45, 135 and 180, which make three triangles.
        const float a = glm::quarter_pi<float>() + glm::half_pi<float>() * static_cast<float>(corner);
        if (a < end) angles.push_back(a);
    }
    angles.push_back(end);
    const glm::vec2 centre = item.min + item.size * 0.5f;
    const glm::vec2 uvCentre = (uvMin + uvMax) * 0.5f;
    auto vertex = [&](glm::vec2 square) {
        return GlVertex2D{centre + square * item.size * 0.5f, uvCentre + square * (uvMax - uvMin) * 0.5f,
                          item.color};
    };
    std::vector<GlVertex2D> triangles;
    for (size_t i = 0; i + 1 < angles.size(); ++i)
        triangles.insert(triangles.end(), {vertex(glm::vec2(0.0f)), vertex(SquareEdge(angles[i])),
                                           vertex(SquareEdge(angles[i + 1]))});
    batch.Triangles(texture, clip, triangles.data(), triangles.size());
}

void GlUiPass::AddText(const UIDrawItem& item) {
    const std::string& path = item.font.empty() ? defaultFont : item.font;
    const GlFontCache::Face* face = fonts.Get(path, item.fontPixels);
    if (!face) return;
    const float px = item.fontPixels;
    const std::vector<std::u32string> lines = SplitLines(DecodeUtf8(item.text));
    const float lineHeight = GlFontCache::LineHeight(*face, px);
    // The last line counts as one font size instead of a full line height. Two lines of 20 pixels
    // with a line height of 24 are 44 high; centred in an item 100 high at y 0, their top is at
    // 72.
    const float blockHeight = lineHeight * static_cast<float>(lines.size() - 1) + px;
    const float top = item.min.y + (item.size.y + blockHeight) * 0.5f;
    glyphs.clear();
    for (size_t i = 0; i < lines.size(); ++i) {
        const float width = GlFontCache::LineWidth(*face, lines[i], px);
        static constexpr float kAlign[] = {0.0f, 0.5f, 1.0f};  // by UITextAlignment
        const float x = item.min.x + (item.size.x - width) * kAlign[static_cast<int>(item.alignment) % 3];
        const float baseline = top - GlFontCache::Ascent(*face, px) - lineHeight * static_cast<float>(i);
        // Whole pixels keep the glyphs sharp.
        GlFontCache::Layout(*face, lines[i], {std::round(x), std::round(baseline)}, px, glyphs);
    }
    const GlClip clip = ClipOf(item);
    for (const GlGlyphQuad& g : glyphs)
        batch.Quad(face->texture, clip, g.min, g.max, g.uvMin, g.uvMax, item.color);
}

}  // namespace eng
