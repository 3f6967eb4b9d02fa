// What the GL renderer keeps in the driver's memory: programs compiled when a frame first needs them,
// an off-screen copy of the frame only while frames are read back, widget images without mipmaps.

#include <epoxy/gl.h>

#include <algorithm>

#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlShaderLibrary.h"
#include "engine/render/gl/GlTextureCache.h"
#include "tests/engine/rendergl/GlTestSupport.h"

namespace rendergltest {
namespace {

class GlFrameMemoryTest : public GlRenderTest {
protected:
    // Gives a count and not a yes or no, because a test here must show that a failure was logged
    // once and not once per attempt.
    int ProblemsWith(const std::string& part) const {
        return static_cast<int>(std::count_if(problems.begin(), problems.end(),
                                              [&](const std::string& l) { return l.find(part) != l.npos; }));
    }
};

// The program count goes 1, 1, 2, 2, 3: a kind of material adds its program in the first frame
// that draws with it, and later frames reuse it.
TEST_F(GlFrameMemoryTest, ProgramsAreCompiledWhenAFrameFirstDrawsWithThem) {
    EXPECT_EQ(renderer->stats().programs, 1) << "only the 2D program at start";
    MakeCamera("Main", {0, 0, 1});
    Draw();
    EXPECT_EQ(renderer->stats().programs, 1) << "a frame without meshes needs no other";

    MakeBox("Box", {0, 0, 5}, 1.0f, MakeMaterial("Unlit", {1, 0, 0, 1}));
    Draw();
    EXPECT_EQ(renderer->stats().programs, 2);
    EXPECT_TRUE(Near(kWidth / 2, kHeight / 2, {255, 0, 0})) << "drawn in the frame that compiled it";
    Draw();
    EXPECT_EQ(renderer->stats().programs, 2) << "compiled once";

    MakeBox("Pool", {2, 0, 5}, 1.0f, MakeMaterial("Water/Simple", {0, 1, 0, 1}));
    Draw();
    EXPECT_EQ(renderer->stats().programs, 3);
    // The message is evaluated only when the check fails, so front() is never called on an empty
    // list.
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(GlFrameMemoryTest, AProgramThatDoesNotCompileIsNamedOnceAndTheOthersStillBuild) {
    eng::GlShaderLibrary library;
    library.Init(false);
    // Programs are compiled on the first Get, so the broken source has to be in place before that.
    // Only the vertex stage is invalid, which is why the logged line names that stage.
    library.SetSource(eng::GlProgramKind::Water, "void main() { not glsl }", "void main() {}");
    EXPECT_EQ(library.builtCount(), 0);
    // An id of 0 is GL's "no program". The second Get returns it again without compiling, so the
    // log still holds a single line.
    EXPECT_EQ(library.Get(eng::GlProgramKind::Water).id(), 0u);
    EXPECT_EQ(library.Get(eng::GlProgramKind::Water).id(), 0u) << "not tried again";
    EXPECT_EQ(ProblemsWith("shader \"water\" (vertex stage) did not compile"), 1);
    EXPECT_TRUE(Logged("what it draws is skipped"));
    std::string error;
    // Unlike Get, Build hands the reason back to its caller through the error string.
    EXPECT_FALSE(library.Build(eng::GlProgramKind::Water, error));
    EXPECT_NE(error.find("water"), std::string::npos) << error;

    EXPECT_NE(library.Get(eng::GlProgramKind::Mesh).id(), 0u);
    EXPECT_EQ(library.builtCount(), 1);
    library.Free();
    EXPECT_EQ(library.builtCount(), 0);
}

TEST_F(GlFrameMemoryTest, FramesGoStraightToTheWindowUnlessTheyAreReadBack) {
    MakeCamera("Main", {1, 0, 0});
    Draw();
    EXPECT_TRUE(renderer->stats().offscreen);
    EXPECT_TRUE(Near(5, 5, {255, 0, 0}));

    renderer->SetFramesReadBack(false);
    EXPECT_FALSE(renderer->stats().offscreen) << "the copy is freed";
    // Clears to green at a higher depth than the red camera, so a green pixel can only come from
    // the frame drawn after the switch.
    MakeCamera("Front", {0, 1, 0}, 1.0f);
    renderer->Render(eng::RenderSystem::BuildFrame());
    EXPECT_FALSE(renderer->stats().offscreen);
    // The window's own back buffer holds the frame.
    GLint bound = -1;
    glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &bound);
    EXPECT_EQ(bound, 0);
    uint8_t window[4] = {};
    // Framebuffer 0 is the window's own. Its back buffer must be read before a swap, after which
    // its contents are undefined.
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    glReadBuffer(GL_BACK);
    glReadPixels(5, 5, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, window);
    EXPECT_EQ(window[1], 255) << "the last camera's green";
    std::vector<uint8_t> rgba;
    int w = 0, h = 0;
    EXPECT_FALSE(renderer->ReadPixels(rgba, w, h));
    EXPECT_TRUE(Logged("frames are drawn straight to the window"));

    renderer->SetFramesReadBack(true);
    // Switching read-back on does not recover the frame that went straight to the window;
    // ReadPixels fails until another one is drawn.
    EXPECT_FALSE(renderer->ReadPixels(rgba, w, h)) << "no frame kept since";
    Draw();
    EXPECT_TRUE(renderer->stats().offscreen);
    EXPECT_TRUE(Near(5, 5, {0, 255, 0}));
}

// Asks for one image three times: for a widget, for a material, and for a widget again. Mipmaps
// appear with the second request, and the third must not take them away.
TEST_F(GlFrameMemoryTest, WidgetImagesGetMipmapsOnlyOnceAMaterialUsesThemToo) {
    WritePng("ui/atlas.png", 4, 4, std::vector<uint8_t>(4 * 4 * 4, 200));
    eng::GlTextureCache cache;
    cache.Init();
    EXPECT_NE(cache.Asset("ui/atlas.png", false).id, 0u);
    EXPECT_FALSE(cache.AssetHasMipmaps("ui/atlas.png"));
    EXPECT_NE(cache.Asset("ui/atlas.png").id, 0u);
    EXPECT_TRUE(cache.AssetHasMipmaps("ui/atlas.png"));
    EXPECT_NE(cache.Asset("ui/atlas.png", false).id, 0u);
    EXPECT_TRUE(cache.AssetHasMipmaps("ui/atlas.png")) << "kept for the material";
    cache.Free();
}

}  // namespace
}  // namespace rendergltest
