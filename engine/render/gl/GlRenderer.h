#pragma once
// GlRenderer: the OpenGL 3.3 (or GLES 3.0) backend. It draws each frame's cameras, full-screen images
// and widgets into the GL context its creator made current, and reads the picture back for screenshots.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/IRenderer.h"

namespace eng {

/// Usage (the desktop runner): create the window and its GL 3.3 core context with SDL2, make it
/// current, then
///     auto gl = std::make_unique<eng::GlRenderer>();
///     std::string error;
///     if (!gl->Init(error)) { report error; exit non-zero }
///     eng::RenderSystem::Install(std::move(gl));      // or CreateRenderer("gl"), which does the same
/// and each frame after eng::Engine::Frame, SDL_GL_SwapWindow. Set eng::Screen to the drawable size
/// (pixels, high-DPI included): the frame is that size.
///
/// What a frame is: the whole screen cleared to black; each camera, lowest depth first, clearing as its
/// clearFlags say (Skybox and SolidColor clear to backgroundColor and depth, Depth clears depth only,
/// so the weapon camera draws over the world, Nothing clears nothing) and drawing its renderers; the
/// full-screen images on top; the widgets on top of those. Materials bind their properties by name
/// (see GlShaderTable.h for the shader names and GlShaderLibrary.cpp for the properties each reads:
/// "_Color", "_TintColor", "_MainTex" with its offset and scale, "_WaveMatrix" ...). Each program is
/// compiled the first time a frame draws with it.
///
/// Main thread only, with the context current for every call, the destructor included: GL objects are
/// freed only while the context Init ran in is still current (otherwise the context took them along).
class GlRenderer final : public IRenderer {
public:
    GlRenderer();
    ~GlRenderer() override;
    GlRenderer(const GlRenderer&) = delete;
    GlRenderer& operator=(const GlRenderer&) = delete;

    /// A renderer initialised in the current context, or null with the reason logged (what
    /// CreateRenderer("gl") returns).
    static std::unique_ptr<IRenderer> Create();

    /// Checks that a context is current and is OpenGL 3.3 or later (or OpenGL ES 3.0 or later),
    /// compiles the 2D program and makes the buffers. False with `error` saying what is missing (the
    /// version found, the shader and the compiler's log). Render does nothing until this succeeded.
    bool Init(std::string& error);
    bool ready() const;

    std::string_view Name() const override { return "gl"; }
    void Render(const RenderFrame& frame) override;
    int lastFrameDrawCalls() const override;

    /// Whether frames are drawn into an off-screen copy that ReadPixels and WritePng read back (on, the
    /// default) or straight into the window's framebuffer, which saves the copy's memory and the blit
    /// each frame (off: a window nobody takes pictures of). Takes effect with the next frame; turning
    /// it off frees the copy.
    void SetFramesReadBack(bool on);
    bool framesReadBack() const;

    /// The last frame's pixels: RGBA8, top row first (image order), opaque. False before any frame,
    /// and with a log line while frames are not read back.
    bool ReadPixels(std::vector<uint8_t>& rgba, int& width, int& height) const;
    /// The last frame as a PNG file (the --screenshot option). False, with a log line naming the
    /// file, when there is no frame yet or the file cannot be written.
    bool WritePng(const std::string& path) const;

    /// The TrueType file (under the data folder) of labels that name no font. Default
    /// "fonts/DejaVuSans.ttf".
    void SetDefaultFont(std::string path);

    /// What the renderer holds now, for tests and the benchmark.
    struct Stats {
        int drawCalls = 0;        // in the last frame
        int meshes = 0;           // vertex arrays (one per distinct mesh drawn)
        int assetTextures = 0;    // packaged images loaded (failed ones included)
        int runtimeTextures = 0;  // run-time Texture2D handles uploaded and still alive
        int fonts = 0;            // font sizes baked
        int programs = 0;         // GL programs compiled so far
        bool offscreen = false;   // the off-screen copy of the frame exists
    };
    Stats stats() const;

private:
    struct State;
    std::unique_ptr<State> state;  // keeps GL headers out of this one
};

}  // namespace eng
