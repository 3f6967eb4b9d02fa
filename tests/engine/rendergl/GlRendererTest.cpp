// The GL renderer as the desktop runner uses it: start-up checks, screenshots, draw calls batched per
// mesh and material, and the GL copies of meshes and run-time textures following the game's handles.

#include <stb_image.h>

#include <filesystem>

#include "engine/render/Camera.h"
#include "engine/render/IRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/ScreenImage.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/UISprite.h"
#include "tests/engine/rendergl/GlTestSupport.h"

namespace rendergltest {
namespace {

using eng::GameObject;

class GlRendererTest : public GlRenderTest {};

// Without a context, Init returns false with the reason in its string, while CreateRenderer logs
// the same reason and returns null. Once the context is back, creating by name works.
TEST_F(GlRendererTest, StartingWithoutACurrentContextFailsWithAClearReason) {
    ReleaseContext();
    eng::GlRenderer orphan;
    std::string error;
    EXPECT_FALSE(orphan.Init(error));
    EXPECT_NE(error.find("no OpenGL context is current"), std::string::npos) << error;
    EXPECT_EQ(eng::CreateRenderer("gl"), nullptr);
    EXPECT_TRUE(Logged("the GL renderer cannot start: no OpenGL context is current"));
    // The context returns before orphan is asked to render, so the refusal below comes from its
    // failed Init and not from a missing context.
    RestoreContext();

    orphan.Render({});  // not started: says so once and draws nothing
    orphan.Render({});
    EXPECT_EQ(std::count_if(problems.begin(), problems.end(),
                            [](const std::string& l) { return l.find("not initialised") != l.npos; }),
              1);
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_FALSE(orphan.ReadPixels(rgba, w, h));

    const auto made = eng::CreateRenderer("gl");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->Name(), "gl");
}

TEST_F(GlRendererTest, WritePngSavesTheLastFrameAndReportsAFileItCannotWrite) {
    const std::string path = scratch + "/shot.png";
    EXPECT_FALSE(renderer->WritePng(path)) << "nothing drawn yet";
    MakeCamera("Main", {0, 1, 0});
    Draw();
    ASSERT_TRUE(renderer->WritePng(path));
    int w = 0, h = 0, channels = 0;
    // The final 4 makes stb return RGBA whatever the file holds, so image[1] and image[3] are the
    // green and alpha of the first pixel.
    stbi_uc* image = stbi_load(path.c_str(), &w, &h, &channels, 4);
    ASSERT_NE(image, nullptr);
    EXPECT_EQ(w, kWidth);
    EXPECT_EQ(h, kHeight);
    EXPECT_EQ(image[1], 255);
    EXPECT_EQ(image[3], 255);
    stbi_image_free(image);

    // The folder does not exist and WritePng does not create it, so the write fails and the path
    // is logged.
    EXPECT_FALSE(renderer->WritePng(scratch + "/no/such/folder/shot.png"));
    EXPECT_TRUE(Logged("no/such/folder/shot.png: could not be written"));
}

// Draw calls count distinct pairs of mesh and material, not objects. The 40 crates share both,
// which makes 1 call and 1 mesh.
TEST_F(GlRendererTest, EqualMeshesWithOneMaterialAreOneDrawCall) {
    MakeCamera("Main");
    auto grey = MakeMaterial("Standard", {0.5f, 0.5f, 0.5f, 1});
    // Lays out 8 columns and 5 rows at 1 m spacing: i = 0 lands at (-4, -2) and i = 39 at (3, 2).
    // At 0.8 m wide the crates do not touch.
    for (int i = 0; i < 40; ++i)
        MakeBox("Crate", {static_cast<float>(i % 8) - 4.0f, static_cast<float>(i / 8) - 2.0f, 12}, 0.8f,
                grey);
    Draw();
    EXPECT_EQ(renderer->lastFrameDrawCalls(), 1);
    EXPECT_EQ(renderer->stats().meshes, 1);

    // The pillar brings a new mesh. The red crate reuses the 0.8 m mesh with a new material, so
    // the calls rise to 3 but the meshes only to 2.
    MakeBox("Pillar", {0, 0, 20}, 2.0f, grey);  // another size: another mesh
    MakeBox("Red crate", {0, 3, 12}, 0.8f, MakeMaterial("Standard", {1, 0, 0, 1}));  // another material
    Draw();
    EXPECT_EQ(renderer->lastFrameDrawCalls(), 3);
    EXPECT_EQ(renderer->stats().meshes, 2);
}

TEST_F(GlRendererTest, RunTimeTexturesFollowTheirPixelsAndAreFreedWithTheirHandle) {
    auto* image = GameObject::Create("Fade")->AddComponent<eng::ScreenImage>();
    image->texture = eng::Texture2D::Create(1, 1, {1, 0, 0, 1});
    Draw();
    EXPECT_TRUE(Near(10, 10, {255, 0, 0}));
    EXPECT_EQ(renderer->stats().runtimeTextures, 1);

    // Fill changes the pixels held by the engine; Apply marks them as changed, and the next Draw
    // brings the GL copy up to date.
    image->texture.Fill({0, 0, 1, 1});
    image->texture.Apply();
    Draw();
    EXPECT_TRUE(Near(10, 10, {0, 0, 255})) << "new pixels are uploaded once applied";

    // The component keeps its handle, which is now dead. The GL copy is counted as gone after the
    // next Draw.
    eng::Texture2D::Destroy(image->texture);
    Draw();
    EXPECT_TRUE(Near(10, 10, {255, 255, 255})) << "a dead handle draws as plain colour";
    EXPECT_EQ(renderer->stats().runtimeTextures, 0);
}

TEST_F(GlRendererTest, MeshesOfDestroyedRenderersAreFreed) {
    MakeCamera("Main");
    MakeBox("Crate", {0, 0, 5}, 0.7f);
    Draw();
    EXPECT_EQ(renderer->stats().meshes, 1);
    eng::Engine::Reset();  // the scene and its primitive meshes go
    // The renderer belongs to the fixture and survives the reset. This frame, though it has
    // nothing to show, lets it drop the GL copies of meshes that no longer exist.
    Draw();
    EXPECT_EQ(renderer->stats().meshes, 0);
}

TEST_F(GlRendererTest, TheInstalledRendererDrawsEachFrameThroughTheRenderHook) {
    GameObject* ui = GameObject::Create("UI Root");
    ui->AddComponent<eng::UIRoot>();
    auto* sprite = GameObject::Create("Sight")->AddComponent<eng::UISprite>();
    sprite->transform()->SetParent(ui->transform(), false);
    MakeCamera("Main", {0, 0, 1});
    // The move below empties the fixture's pointer, so the rest of the test reaches the renderer
    // through this one, which is good until the final Install.
    eng::GlRenderer* gl = renderer.get();
    eng::RenderSystem::Install(std::move(renderer));
    eng::Engine::Frame(1.0 / 60.0);
    EXPECT_EQ(gl->lastFrameDrawCalls(), 1) << "the sprite; the camera drew nothing";
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    ASSERT_TRUE(gl->ReadPixels(rgba, w, h));
    // Pixels are RGBA, so index 2 is the blue of the first one.
    EXPECT_EQ(rgba[2], 255) << "the camera's blue in the top-left corner";
    eng::RenderSystem::Install(nullptr);  // destroyed while the context is current
}

}  // namespace
}  // namespace rendergltest
