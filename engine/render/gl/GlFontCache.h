#pragma once
// GlFontCache: TrueType fonts under the data folder (stb_truetype), each baked into a glyph texture per
// pixel size on first use, with the metrics the 2D path lays text out with.

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace eng {

/// One glyph's quad relative to the pen on the baseline (pixels, y up) and its texture rectangle.
struct GlGlyphQuad {
    glm::vec2 min{0.0f};
    glm::vec2 max{0.0f};
    glm::vec2 uvMin{0.0f};
    glm::vec2 uvMax{0.0f};
};

/// Covers Basic Latin and Latin-1 (U+0020..U+007E, U+00A0..U+00FF); other characters draw as '?'.
class GlFontCache {
public:
    /// A font baked at one size. Sizes are baked at whole pixels up to kMaxBakedPixels and scaled
    /// beyond, so a huge label does not make a huge texture.
    struct Face {
        struct Glyph {
            bool present = false;
            glm::vec2 offMin{0.0f}, offMax{0.0f};  // quad corners from the pen at baked size, y up
            glm::vec2 uvMin{0.0f}, uvMax{0.0f};
            float advance = 0.0f;
        };
        GLuint texture = 0;  // one channel, read as white with that channel as alpha
        int bakedPixels = 0;
        float ascent = 0.0f;  // above the baseline at baked size
        float lineGap = 0.0f;
        std::vector<Glyph> glyphs;  // by code point, 0..255
        uint64_t lastUse = 0;
    };

    GlFontCache() = default;
    GlFontCache(const GlFontCache&) = delete;
    GlFontCache& operator=(const GlFontCache&) = delete;

    /// The font at `path` for lines `pixels` high. Null when the file is missing or is not a TrueType
    /// font (reported once per path).
    const Face* Get(const std::string& path, float pixels);

    /// Width of a line of text in pixels when drawn `pixels` high.
    static float LineWidth(const Face& face, std::u32string_view line, float pixels);
    /// Distance from the top of a line to its baseline, and from one baseline to the next.
    static float Ascent(const Face& face, float pixels);
    static float LineHeight(const Face& face, float pixels);
    /// Appends the quads of one line whose baseline starts at `pen`.
    static void Layout(const Face& face, std::u32string_view line, glm::vec2 pen, float pixels,
                       std::vector<GlGlyphQuad>& out);

    int count() const { return static_cast<int>(faces.size()); }
    /// Deletes every glyph texture (while the context is current; destructors make no GL calls).
    void Free();

    static constexpr int kMaxBakedPixels = 96;
    static constexpr int kMinBakedPixels = 6;
    static constexpr size_t kMaxFaces = 32;  // baked sizes kept; the least recently used goes first

private:
    const std::string* FileBytes(const std::string& path);
    std::unique_ptr<Face> Bake(const std::string& path, const std::string& bytes, int pixels);
    void Evict();

    std::map<std::string, std::unique_ptr<std::string>, std::less<>> files;  // null: failed, reported
    std::map<std::pair<std::string, int>, std::unique_ptr<Face>> faces;      // null: failed to bake
    uint64_t uses = 0;
};

}  // namespace eng
