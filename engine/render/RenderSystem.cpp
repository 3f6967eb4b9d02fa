/*
 * Owns the active renderer and gathers what it draws each frame. Install connects RenderNow to the
 * engine's render hook; RenderNow asks the renderer whether it wants a frame, and BuildFrame then
 * collects a culled view per active camera, followed by the lights, screen images and 2D drawing
 * shared by all views.
 */
#include "engine/render/RenderSystem.h"

#include <algorithm>
#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/Renderer.h"
#include "engine/render/ScreenImage.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

std::unique_ptr<IRenderer>& ActiveRenderer() {
    static std::unique_ptr<IRenderer> renderer;
    return renderer;
}

std::function<UIDrawList()>& UiSource() {
    static std::function<UIDrawList()> source;
    return source;
}

bool Drawable(const Renderer& r, const Camera& camera) {
    // HasGeometry comes last because a mesh renderer may build its primitive there; disabled or
    // masked-out renderers are skipped before that cost.
    return r.isActiveAndEnabled() && camera.Sees(r.gameObject()->layer()) && r.HasGeometry();
}

}  // namespace

void RenderSystem::Install(std::unique_ptr<IRenderer> renderer) {
    ActiveRenderer() = std::move(renderer);
    if (ActiveRenderer())
        Engine::SetRenderHook(RenderNow);
    else
        Engine::SetRenderHook({});
}

IRenderer* RenderSystem::Active() { return ActiveRenderer().get(); }

void RenderSystem::SetUiSource(std::function<UIDrawList()> source) { UiSource() = std::move(source); }

RenderFrame RenderSystem::BuildFrame() {
    RenderFrame frame;
    std::vector<Camera*> cameras = Camera::allCameras();
    // Stable, so cameras of equal depth keep the order allCameras gave them and do not swap
    // between frames.
    std::stable_sort(cameras.begin(), cameras.end(),
                     [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    // Fetched once and tested against each camera, so all views cull from the same list.
    const std::vector<Renderer*> renderers = Renderer::Enabled();
    for (const Camera* camera : cameras) {
        if (!camera->isActiveAndEnabled()) continue;
        CameraView view;
        view.camera = camera;
        view.view = camera->worldToCameraMatrix();
        view.projection = camera->projectionMatrix();
        for (const Renderer* r : renderers)
            if (Drawable(*r, *camera)) view.renderers.push_back(r);
        frame.views.push_back(std::move(view));
    }
    for (const Light* light : Light::Enabled()) frame.lights.push_back(light);
    for (const ScreenImage* image : ScreenImage::Visible()) frame.screenImages.push_back(image);
    // Tested first because calling an empty std::function throws.
    if (UiSource()) frame.ui = UiSource()();
    return frame;
}

void RenderSystem::RenderNow() {
    IRenderer* renderer = Active();
    // The renderer is asked before BuildFrame runs, so an unwanted frame costs no sorting or
    // culling.
    if (renderer && renderer->wantsFrame()) renderer->Render(BuildFrame());
}

}  // namespace eng
