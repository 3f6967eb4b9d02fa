// Atlas files: sprite sizes for pixel-perfect widgets, and the report of every bad entry.

#include <filesystem>
#include <fstream>

#include "engine/resources/Resources.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/ui/UiTestSupport.h"
#include "tests/support/LogCapture.h"

namespace uitest {
namespace {

// Feeds atlas JSON in by two ways: UIAtlas::Parse on text held in memory, and a UISprite that
// looks up its atlas file under the data directory. A bad atlas has to show up in the log, while a
// good one yields sprite sizes through Find or the widget. The second test changes the global data
// directory, so it saves the old value first and puts it back at the end.
TEST_F(UiTest, AtlasEntriesAreCheckedOneByOne) {
    const struct {
        const char* text;
        const char* message;  // null: loads clean
    } cases[] = {
        {R"({"texture": "a.png", "sprites": [{"name": "Fire", "x": 0, "y": 0, "width": 96, "height": 64}]})",
         nullptr},
        {R"({"texture": "a.png", "sprites": [{"name": "Fire", "x": 0, "y": 0, "width": -4, "height": 64}]})",
         "atlas.json: sprites[0].width: expected a number above 0, found -4"},
        {R"({"texture": "a.png", "sprites": [{"x": 0}]})",
         "atlas.json: sprites[0].name: expected a sprite name"},
        {R"({"texture": "a.png", "sprites": [{"name": "Fire", "y": 0, "width": 1, "height": 1}]})",
         "atlas.json: sprites[0].x: missing"},
        {R"({"texture": "a.png", "sprites": 3})", "atlas.json: sprites: expected an array of sprites"},
        {R"({"texture": "a.png", "sprites": [)", "atlas.json: not valid JSON"},
        {R"({"sprites": []})", "atlas.json: texture: expected the path of the atlas image"},
    };
    for (const auto& c : cases) {
        std::vector<std::string> errors;
        testsupport::LogCapture log;
        const auto atlas = eng::UIAtlas::Parse(c.text, "atlas.json", &errors);
        if (!c.message) {
            ASSERT_NE(atlas, nullptr) << c.text;
            EXPECT_TRUE(errors.empty()) << c.text;
            const auto fire = atlas->Find("Fire");
            ASSERT_TRUE(fire.has_value());
            EXPECT_EQ(fire->size, glm::vec2(96, 64));
            // Lookup is case-sensitive, and a miss gives an empty optional.
            EXPECT_FALSE(atlas->Find("fire").has_value());
            continue;
        }
        ASSERT_FALSE(errors.empty()) << c.text;
        // Only the first error is compared, and as a substring, so an entry with several faults,
        // such as the one holding just x, must report its name first.
        EXPECT_NE(errors.front().find(c.message), std::string::npos) << errors.front();
        EXPECT_TRUE(log.Contains(c.message));
    }
}

TEST_F(UiTest, SpritesTakeTheirSizeFromTheAtlasFile) {
    const std::string dir = std::string(GAME_TEST_BINARY_DIR) + "/ui_atlas_data";
    std::filesystem::create_directories(dir + "/atlases");
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the sprite reads it.
    std::ofstream(dir + "/atlases/hud.json")
        << R"({"texture": "atlases/hud.png", "sprites": [{"name": "StickBg", "x": 10, "y": 20, "width": 128, "height": 120}]})";
    const std::string savedDir = eng::DataDir();
    eng::SetDataDir(dir);

    eng::GameObject* o = eng::GameObject::Create("StickBg");
    auto* s = o->AddComponent<eng::UISprite>();
    s->atlas = {"atlases/hud.json"};
    s->spriteName = "StickBg";
    s->MakePixelPerfect();
    EXPECT_EQ(s->size, glm::vec3(128, 120, 0));

    testsupport::LogCapture log;
    s->atlas = {"atlases/missing.json"};
    EXPECT_EQ(s->spriteSize(), glm::vec2(0.0f));
    // The second call must find the failed load remembered; a fresh attempt would log another
    // error.
    EXPECT_EQ(s->spriteSize(), glm::vec2(0.0f));
    EXPECT_EQ(log.Errors(), 1) << "a missing atlas is reported once\n" << log.All();
    eng::SetDataDir(savedDir);
}

}  // namespace
}  // namespace uitest
