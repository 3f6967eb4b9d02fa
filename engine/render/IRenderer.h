#pragma once
// The renderer the game's scene is drawn with: once per frame it receives every visible camera with
// the renderers it sees, the lights, the full-screen images and the widgets' 2D drawing. Backends
// ("null", "gl") are chosen by name.

#include <glm/mat4x4.hpp>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/render/UIDrawList.h"

namespace eng {

class Camera;
class Light;
class Renderer;
class ScreenImage;

/// One camera's pass. Pointers are valid during IRenderer::Render only.
struct CameraView {
    const Camera* camera = nullptr;
    glm::mat4 view{1.0f};        // Camera::worldToCameraMatrix
    glm::mat4 projection{1.0f};  // Camera::projectionMatrix
    /// Renderers enabled on active objects, on a layer in the camera's culling mask, with something
    /// to draw; in the order they were enabled.
    std::vector<const Renderer*> renderers;
};

/// Everything drawn in one frame. The scene-wide fog and ambient light are in RenderSettings.
struct RenderFrame {
    /// Enabled cameras on active objects, lowest depth first (ties in enable order).
    std::vector<CameraView> views;
    std::vector<const Light*> lights;
    /// Drawn over everything after the last camera, in this order (see ScreenImage).
    std::vector<const ScreenImage*> screenImages;
    /// The widgets, drawn after the screen images (so the HUD stays readable under a flash).
    UIDrawList ui;
};

/// Main thread only. Resources that a backend keeps for the game's data (uploaded meshes, textures)
/// are its own business: it can key them on Texture2D::index/generation and Mesh revisions and drop
/// those whose handle is no longer valid.
class IRenderer {
public:
    virtual ~IRenderer() = default;
    virtual std::string_view Name() const = 0;
    /// Draws one frame (called by the render hook once per frame).
    virtual void Render(const RenderFrame& frame) = 0;
    /// Draw calls the last Render issued (what the benchmarks report).
    virtual int lastFrameDrawCalls() const { return 0; }
    /// False for a renderer that would throw the frame away unread: the render hook then builds no
    /// frame and does not call Render.
    virtual bool wantsFrame() const { return true; }
};

/// A renderer by backend name: "null" (draws nothing and takes no frames: the headless runner's) or
/// "gl" (OpenGL 3.3
/// into the GL context current on this thread, which the caller created; see GlRenderer). Null, with
/// a log line, for any other name or when the GL renderer cannot start (the line says why).
std::unique_ptr<IRenderer> CreateRenderer(std::string_view backend);

}  // namespace eng
