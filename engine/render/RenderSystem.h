#pragma once
// RenderSystem: the active renderer and the per-frame pass that feeds it. Installing a renderer puts
// the pass into the engine's render hook, so every frame draws once after the late updates.

#include <functional>
#include <memory>

#include "engine/render/IRenderer.h"

namespace eng {

class RenderSystem {
public:
    /// Makes `renderer` the active one and sets the engine's render hook to draw through it (null
    /// removes the renderer and clears the hook). The runner calls it once at start:
    ///   eng::RenderSystem::Install(eng::CreateRenderer("null"));
    static void Install(std::unique_ptr<IRenderer> renderer);
    /// The active renderer, or null.
    static IRenderer* Active();
    /// What fills each frame's 2D drawing (the widget toolkit installs its builder); an empty function
    /// leaves it empty. Kept across Engine::Reset, like the engine's hooks.
    static void SetUiSource(std::function<UIDrawList()> source);

    /// The frame as the cameras see it now: cameras sorted by depth, each with its culled renderers
    /// (layer in the culling mask, enabled, object active, something to draw), the enabled lights,
    /// the screen images in drawing order and the 2D drawing of the UI source.
    static RenderFrame BuildFrame();
    /// Builds the frame and hands it to the active renderer (what the render hook runs); nothing
    /// when the renderer wants no frame (IRenderer::wantsFrame).
    static void RenderNow();
};

}  // namespace eng
