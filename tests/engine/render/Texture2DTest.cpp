// Run-time textures: the live count follows Create and Destroy, a destroyed handle stays dead even
// when its slot is reused, bad sizes are refused, and an engine reset frees what was left.

#include "RenderTestSupport.h"
#include "engine/render/Texture2D.h"

namespace rendertest {
namespace {

using eng::Texture2D;

class Texture2DTest : public RenderTest {};

TEST_F(Texture2DTest, TheLiveCountFollowsCreateAndDestroy) {
    EXPECT_EQ(Texture2D::LiveCount(), 0);
    const Texture2D flash = Texture2D::Create(1, 1, {0.75f, 0, 0, 0.5f});
    const Texture2D fade = Texture2D::Create(1, 1, {0, 0, 0, 1});
    EXPECT_EQ(Texture2D::LiveCount(), 2);
    EXPECT_NEAR(flash.GetPixel(0, 0).r, 0.75f, 1.0f / 255);
    EXPECT_NEAR(flash.GetPixel(0, 0).a, 0.5f, 1.0f / 255);

    Texture2D::Destroy(flash);
    Texture2D::Destroy(flash);  // twice is harmless
    EXPECT_EQ(Texture2D::LiveCount(), 1);
    EXPECT_FALSE(flash.IsValid());
    EXPECT_EQ(flash.width(), 0);

    const Texture2D reused = Texture2D::Create(2, 2);  // takes the freed slot
    EXPECT_EQ(reused.index(), flash.index());
    EXPECT_FALSE(flash.IsValid());  // the old handle does not name the new texture
    EXPECT_TRUE(reused.IsValid());
    Texture2D::Destroy(Texture2D());  // a never-created handle is ignored
    EXPECT_EQ(Texture2D::LiveCount(), 2);

    eng::Engine::Reset();
    EXPECT_EQ(Texture2D::LiveCount(), 0);
    EXPECT_FALSE(fade.IsValid());
}

TEST_F(Texture2DTest, PixelsAreWrittenInsideOnlyAndApplyCountsRevisions) {
    Texture2D t = Texture2D::Create(4, 2);
    const uint32_t before = t.revision();
    t.SetPixel(3, 1, {1, 1, 1, 1});
    t.SetPixel(4, 0, {1, 1, 1, 1});  // outside: ignored
    t.Apply();
    EXPECT_GT(t.revision(), before);
    EXPECT_EQ(t.GetPixel(3, 1), glm::vec4(1.0f));
    EXPECT_EQ(t.GetPixel(-1, 0), glm::vec4(0.0f));
    EXPECT_EQ((*t.pixels())[(1 * 4 + 3) * 4], 255);  // rows from the bottom up, RGBA8
    Texture2D::Destroy(t);
}

TEST_F(Texture2DTest, BadSizesAreRefused) {
    for (const auto& [w, h] : {std::pair{0, 1}, {1, -3}, {Texture2D::kMaxSize + 1, 1}}) {
        EXPECT_FALSE(Texture2D::Create(w, h).IsValid());
        EXPECT_TRUE(Logged("Texture2D::Create: size " + std::to_string(w) + " x " + std::to_string(h)));
    }
    EXPECT_EQ(Texture2D::LiveCount(), 0);
}

}  // namespace
}  // namespace rendertest
