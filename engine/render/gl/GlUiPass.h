#pragma once
// GlUiPass: turns the frame's full-screen images and the widgets' 2D draw list into the 2D batch:
// sprites from atlases, horizontal, vertical and radial fills, tints and text laid out in its font.

#include <string>
#include <vector>

#include "engine/render/UIDrawList.h"
#include "engine/render/gl/GlBatch2D.h"
#include "engine/render/gl/GlFontCache.h"

namespace eng {

class GlTextureCache;
class ScreenImage;

class GlUiPass {
public:
    GlUiPass(GlTextureCache& textures, GlFontCache& fonts, GlBatch2D& batch)
        : textures(textures), fonts(fonts), batch(batch) {}

    /// The font of labels that name none (a TrueType file under the data folder).
    void SetDefaultFont(std::string path) { defaultFont = std::move(path); }
    const std::string& defaultFontPath() const { return defaultFont; }

    /// Each image over the whole `width` x `height` screen, its texture (white when it has none) times
    /// its colour.
    void AddScreenImages(const std::vector<const ScreenImage*>& images, int width, int height);
    void AddItems(const UIDrawList& list);

    /// UTF-8 to code points; a malformed byte becomes U+FFFD (drawn as '?').
    static std::u32string DecodeUtf8(const std::string& text);

private:
    void AddSprite(const UIDrawItem& item);
    void AddText(const UIDrawItem& item);
    void AddRadial(GLuint texture, const GlClip& clip, const UIDrawItem& item, glm::vec2 uvMin,
                   glm::vec2 uvMax);

    GlTextureCache& textures;
    GlFontCache& fonts;
    GlBatch2D& batch;
    std::string defaultFont = "fonts/DejaVuSans.ttf";
    std::vector<GlGlyphQuad> glyphs;  // scratch, kept to save allocations
};

}  // namespace eng
