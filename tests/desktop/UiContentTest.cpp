// The packaged UI atlas and font: they load, every sprite lies on its texture and shows something,
// and the font has a glyph for every character the game's texts use.

#include <gtest/gtest.h>
#include <stb_image.h>
#include <stb_truetype.h>  // the implementations are compiled into libstb

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/ui/UIAtlas.h"

namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> ReadData(const std::string& name) {
    std::ifstream in(fs::path(GAME_DATA_DIR) / name, std::ios::binary);
    EXPECT_TRUE(in) << "missing " << name << " under " << GAME_DATA_DIR;
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(UiContentTest, TheAtlasSpritesLieOnItsTextureAndAreNotEmpty) {
    const std::vector<uint8_t> json = ReadData("ui/ui.json");
    std::vector<std::string> errors;
    const auto atlas = eng::UIAtlas::Parse(std::string(json.begin(), json.end()), "ui/ui.json", &errors);
    ASSERT_TRUE(atlas);
    EXPECT_TRUE(errors.empty()) << errors.front();
    const std::vector<uint8_t> png = ReadData(atlas->texture());
    int w = 0, h = 0, channels = 0;
    unsigned char* rgba =
        stbi_load_from_memory(png.data(), static_cast<int>(png.size()), &w, &h, &channels, 4);
    ASSERT_NE(rgba, nullptr) << atlas->texture() << ": " << stbi_failure_reason();
    for (const char* name : {"White", "Circle", "Ring", "RoundedRect", "Panel", "Star", "Arrow"}) {
        SCOPED_TRACE(name);
        const auto sprite = atlas->Find(name);
        ASSERT_TRUE(sprite);
        const glm::ivec2 at(sprite->position), size(sprite->size);
        ASSERT_TRUE(at.x >= 0 && at.y >= 0 && at.x + size.x <= w && at.y + size.y <= h);
        // Rows of the image run from the top; the atlas counts y from the bottom.
        long opaque = 0;
        for (int y = h - at.y - size.y; y < h - at.y; ++y)
            for (int x = at.x; x < at.x + size.x; ++x) opaque += rgba[4 * (y * w + x) + 3] > 128;
        EXPECT_GT(opaque, long(size.x) * size.y / 5);
    }
    stbi_image_free(rgba);
}

TEST(UiContentTest, TheFontHasAGlyphForEveryPrintableAsciiCharacter) {
    const std::vector<uint8_t> ttf = ReadData("fonts/DejaVuSans.ttf");
    stbtt_fontinfo font;
    ASSERT_TRUE(stbtt_InitFont(&font, ttf.data(), stbtt_GetFontOffsetForIndex(ttf.data(), 0)));
    for (int c = '!'; c <= '~'; ++c) EXPECT_NE(stbtt_FindGlyphIndex(&font, c), 0) << char(c);
    EXPECT_TRUE(fs::exists(fs::path(GAME_DATA_DIR) / "fonts" / "LICENSE"));
}

}  // namespace
