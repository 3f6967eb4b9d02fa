#pragma once
// Shared fixture of the GL renderer tests: one hidden GL 3.3 context for the whole run (the tests skip,
// saying why, when none can be made), a fresh engine and renderer per test, a scratch data folder for
// images and fonts, and pixel checks on the picture read back.

#include <gtest/gtest.h>

#include <cstdint>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <memory>
#include <string>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/gl/GlRenderer.h"
#include "engine/scene/Scene.h"

namespace eng {
class Camera;
class Material;
class MeshRenderer;
}  // namespace eng

namespace rendergltest {

struct Rgb {
    int r = 0, g = 0, b = 0;
};

class GlRenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 160;
    static constexpr int kHeight = 120;

    void SetUp() override;
    void TearDown() override;

    /// The scene as the cameras see it now, drawn and read back.
    void Draw();
    /// A frame of the scene plus a hand-made 2D list (replacing the widgets').
    void DrawWithUi(const eng::UIDrawList& list);
    /// The pixel at (x, y) from the bottom-left corner of the last picture.
    Rgb Pixel(int x, int y) const;
    /// Whether the pixel is within `tolerance` of `expected` on every channel (a message otherwise).
    ::testing::AssertionResult Near(int x, int y, Rgb expected, int tolerance = 8) const;
    Rgb Center() const { return Pixel(kWidth / 2, kHeight / 2); }

    /// A camera at the origin looking along +Z that clears to `background`.
    eng::Camera* MakeCamera(const std::string& name, glm::vec3 background = {0, 0, 0}, float depth = 0.0f,
                            int mask = -1);
    /// A box `size` metres on a side at `position`, drawn with `material` (when given).
    eng::MeshRenderer* MakeBox(const std::string& name, glm::vec3 position, float size,
                               std::shared_ptr<eng::Material> material = nullptr, int layer = 0);
    static std::shared_ptr<eng::Material> MakeMaterial(const std::string& shader, glm::vec4 color);

    /// Writes an RGBA8 image (rows from the top, as in a file) under the scratch data folder.
    void WritePng(const std::string& name, int width, int height, const std::vector<uint8_t>& rgba) const;
    void WriteFile(const std::string& name, const std::string& text) const;
    /// Copies a TrueType font to fonts/DejaVuSans.ttf in the scratch folder; false when none is found.
    bool InstallFont() const;
    bool Logged(const std::string& part) const;

    std::unique_ptr<eng::GlRenderer> renderer;
    std::vector<uint8_t> pixels;  // top row first
    std::vector<std::string> problems;
    std::string scratch;

    static bool HaveContext();
    static void ReleaseContext();
    static void RestoreContext();

private:
    std::string previousDataDir;
    eng::LogSink previousSink;
};

}  // namespace rendergltest
