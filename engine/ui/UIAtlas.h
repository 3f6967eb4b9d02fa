#pragma once
// UIAtlas: the sprite table of one atlas file (sprite names and their rectangles in the atlas
// texture), loaded once per path and shared; what sprite sizes and a renderer's texture lookups read.

#include <glm/vec2.hpp>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace eng {

/// Atlas file format (JSON, a path under the data folder):
///   { "texture": "atlases/ui.png",
///     "sprites": [ { "name": "FireBtn", "x": 0, "y": 0, "width": 96, "height": 96 }, ... ] }
/// x, y: the sprite's bottom-left corner in texture pixels; width, height > 0. Bad sprites are
/// reported ("atlases/ui.json: sprites[2].width: expected a number above 0, found -4") and skipped;
/// a file that cannot be read or parsed gives no atlas and one error.
class UIAtlas {
public:
    struct Sprite {
        glm::vec2 position{0.0f};  // texture pixels
        glm::vec2 size{0.0f};
    };

    /// The atlas at `path`, loaded on first use; null (logged once per path) when it cannot be loaded.
    static const UIAtlas* Load(const std::string& path);
    /// Parses atlas text; errors go to the log and, when given, to `errors`.
    static std::unique_ptr<UIAtlas> Parse(const std::string& text, const std::string& fileName,
                                          std::vector<std::string>* errors = nullptr);
    /// Forgets every loaded atlas (Engine::Reset; the data folder may have changed).
    static void ClearCache();
    /// Atlases the cache holds (loaded and kept for the process, one per file).
    static size_t LoadedCount();

    const std::string& texture() const { return texturePath; }
    /// The named sprite, or absent.
    std::optional<Sprite> Find(const std::string& spriteName) const;
    size_t spriteCount() const { return sprites.size(); }

private:
    std::string texturePath;
    std::map<std::string, Sprite, std::less<>> sprites;
};

}  // namespace eng
