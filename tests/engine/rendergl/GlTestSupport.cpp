/*
 * Keeps one hidden OpenGL context for the whole test run and wraps each test in a fresh engine, a
 * scratch data folder and a new renderer. SetUp builds that state, Draw and DrawWithUi render the
 * current scene into `pixels`, and Pixel and Near read that picture from its bottom-left corner.
 * Log lines of any level but Info gather in `problems`, where Logged searches them. TearDown puts
 * the global settings back, and the renderer has to go while the context is current.
 */
#include "tests/engine/rendergl/GlTestSupport.h"

#include <stb_image_write.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RegisterRender.h"
#include "engine/render/RenderSystem.h"
#include "engine/render/gl/GlHiddenContext.h"
#include "engine/resources/Resources.h"
#include "engine/ui/RegisterUi.h"

// The GL driver and the window system keep a few allocations for the life of the process; they are
// not ours to free (GlHiddenContext keeps the driver loaded so the leak check can name it).
extern "C" const char* __lsan_default_suppressions() {
    return "leak:_dri.so\nleak:libdbus-1.so\nleak:libX11.so\nleak:libxcb.so\n";
}

namespace rendergltest {
namespace {

/// The one hidden context of the run, made before the first test and destroyed after the last.
class ContextEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        context = std::make_unique<eng::GlHiddenContext>();
        // A null context is the one sign of failure that HaveContext looks at, so a half-made one
        // is dropped; `reason` stays for the skip message.
        if (!context->Create(64, 64, reason)) context.reset();  // the frame is off-screen: any size does
    }
    void TearDown() override { context.reset(); }

    std::unique_ptr<eng::GlHiddenContext> context;
    std::string reason;
};

// Registered while globals are initialised, so no main has to do it. GoogleTest owns the object
// and deletes it; this pointer must not.
ContextEnvironment* environment =
    static_cast<ContextEnvironment*>(::testing::AddGlobalTestEnvironment(new ContextEnvironment));

// The game's own copy wins over the system one; an empty path means neither exists.
std::filesystem::path SystemFont() {
    const std::filesystem::path candidates[] = {
        std::filesystem::path(GAME_DATA_DIR) / "fonts/DejaVuSans.ttf",
        "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf",
    };
    for (const auto& p : candidates)
        if (std::filesystem::exists(p)) return p;
    return {};
}

}  // namespace

bool GlRenderTest::HaveContext() { return environment->context != nullptr; }
// Neither this nor RestoreContext checks for null, so call them only when HaveContext is true.
void GlRenderTest::ReleaseContext() { environment->context->ReleaseCurrent(); }
void GlRenderTest::RestoreContext() { environment->context->MakeCurrent(); }

void GlRenderTest::SetUp() {
    // CI sets GAME_REQUIRE_DISPLAY=1: there, a missing context is a failure, not a skip.
    const char* required = std::getenv("GAME_REQUIRE_DISPLAY");
    // Only the exact value "1" turns the skip into a failure. Both macros return from SetUp, so
    // nothing below runs without a context.
    if (!HaveContext() && required && std::string(required) == "1")
        FAIL() << "no OpenGL 3.3 context (" << environment->reason << ") and GAME_REQUIRE_DISPLAY=1";
    if (!HaveContext())
        GTEST_SKIP() << "no OpenGL 3.3 context can be made here (" << environment->reason
                     << "); run under a display or xvfb-run -a";
    eng::RegisterRender();
    eng::RegisterUi();
    eng::Engine::Reset();
    eng::Screen::SetSize(kWidth, kHeight);
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    // Process id, suite and test name keep parallel runs apart: process 42 running GlUiTest.Foo
    // gets rendergl_42_GlUiTest_Foo.
    scratch = (std::filesystem::temp_directory_path() / ("rendergl_" + std::to_string(::getpid()) + "_" +
                                                         info->test_suite_name() + "_" + info->name()))
                  .string();
    std::filesystem::create_directories(scratch);
    previousDataDir = eng::DataDir();
    eng::SetDataDir(scratch);
    eng::SetLogToStderr(false);
    // The sink captures `this`, so TearDown must uninstall it before the fixture is destroyed.
    previousSink = eng::SetLogSink([this](eng::LogLevel level, std::string_view line) {
        if (level != eng::LogLevel::Info) problems.emplace_back(line);
    });
    renderer = std::make_unique<eng::GlRenderer>();
    std::string error;
    ASSERT_TRUE(renderer->Init(error)) << error;
}

void GlRenderTest::TearDown() {
    // GoogleTest calls TearDown even after SetUp skipped or failed; without a context SetUp
    // changed nothing, so there is nothing to undo.
    if (!HaveContext()) return;
    // A test may have released the context, and the renderer below needs it to delete its objects.
    RestoreContext();
    renderer.reset();  // frees its GL objects while the context is current
    eng::Engine::Reset();
    eng::SetLogSink(previousSink);
    eng::SetLogToStderr(true);
    eng::SetDataDir(previousDataDir);
    eng::Screen::SetSize(1280, 720);
    std::error_code ec;
    // With an error code a failed delete does not throw, so a leftover folder does not fail the
    // test.
    std::filesystem::remove_all(scratch, ec);
}

void GlRenderTest::Draw() {
    renderer->Render(eng::RenderSystem::BuildFrame());
    int w = 0;
    int h = 0;
    ASSERT_TRUE(renderer->ReadPixels(pixels, w, h));
    // Pixel computes its index from kWidth and kHeight, so a picture of another size would be read
    // at the wrong places. A failed assertion leaves Draw only; the calling test goes on.
    ASSERT_EQ(w, kWidth);
    ASSERT_EQ(h, kHeight);
}

void GlRenderTest::DrawWithUi(const eng::UIDrawList& list) {
    eng::RenderFrame frame = eng::RenderSystem::BuildFrame();
    frame.ui = list;
    renderer->Render(frame);
    int w = 0;
    int h = 0;
    ASSERT_TRUE(renderer->ReadPixels(pixels, w, h));
}

Rgb GlRenderTest::Pixel(int x, int y) const {
    // Rows are stored from the top while y counts from the bottom: Pixel(0, 0) gives (119 * 160 +
    // 0) * 4 = 76160, the start of the last row in a buffer of 76800 bytes.
    const size_t at = (static_cast<size_t>(kHeight - 1 - y) * kWidth + static_cast<size_t>(x)) * 4;
    if (at + 2 >= pixels.size()) return {-1, -1, -1};
    return {pixels[at], pixels[at + 1], pixels[at + 2]};
}

::testing::AssertionResult GlRenderTest::Near(int x, int y, Rgb e, int tolerance) const {
    const Rgb p = Pixel(x, y);
    if (std::abs(p.r - e.r) <= tolerance && std::abs(p.g - e.g) <= tolerance &&
        std::abs(p.b - e.b) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "pixel (" << x << ", " << y << ") is (" << p.r << ", " << p.g << ", " << p.b << "), expected ("
           << e.r << ", " << e.g << ", " << e.b << ") +- " << tolerance;
}

eng::Camera* GlRenderTest::MakeCamera(const std::string& name, glm::vec3 background, float depth, int mask) {
    auto* camera = eng::GameObject::Create(name)->AddComponent<eng::Camera>();
    camera->clearFlags = eng::CameraClearFlags::SolidColor;
    camera->backgroundColor = glm::vec4(background, 1.0f);
    camera->depth = depth;
    camera->cullingMask = mask;
    return camera;
}

eng::MeshRenderer* GlRenderTest::MakeBox(const std::string& name, glm::vec3 position, float size,
                                         std::shared_ptr<eng::Material> material, int layer) {
    eng::GameObject* go = eng::GameObject::Create(name);
    go->SetLayer(layer);
    go->transform()->localPosition = position;
    auto* r = go->AddComponent<eng::MeshRenderer>();
    r->mesh = "box";
    r->meshSize = glm::vec3(size);
    if (material) r->SetSharedMaterial(std::move(material));
    return r;
}

std::shared_ptr<eng::Material> GlRenderTest::MakeMaterial(const std::string& shader, glm::vec4 color) {
    auto m = std::make_shared<eng::Material>(shader, shader + " test");
    m->SetColor(color);
    return m;
}

void GlRenderTest::WritePng(const std::string& name, int width, int height,
                            const std::vector<uint8_t>& rgba) const {
    const auto path = std::filesystem::path(scratch) / name;
    std::filesystem::create_directories(path.parent_path());
    // Rows are packed with no padding, so `rgba` must hold width * height * 4 bytes.
    ASSERT_TRUE(stbi_write_png(path.c_str(), width, height, 4, rgba.data(), width * 4)) << path;
}

void GlRenderTest::WriteFile(const std::string& name, const std::string& text) const {
    const auto path = std::filesystem::path(scratch) / name;
    std::filesystem::create_directories(path.parent_path());
    // The temporary stream closes at the end of this statement, so the file is complete on return;
    // binary mode keeps line ends as given.
    std::ofstream(path, std::ios::binary) << text;
}

bool GlRenderTest::InstallFont() const {
    const auto font = SystemFont();
    if (font.empty()) return false;
    const auto target = std::filesystem::path(scratch) / "fonts/DejaVuSans.ttf";
    std::filesystem::create_directories(target.parent_path());
    std::error_code ec;
    std::filesystem::copy_file(font, target, std::filesystem::copy_options::overwrite_existing, ec);
    return !ec;
}

bool GlRenderTest::Logged(const std::string& part) const {
    return std::any_of(problems.begin(), problems.end(),
                       [&](const std::string& line) { return line.find(part) != std::string::npos; });
}

}  // namespace rendergltest
