/*
 * Counts what a frame would cost instead of drawing it: Render fills a fresh RenderStats, adds its
 * draw calls to the running total and keeps it as the last frame.
 */
#include "engine/render/null/NullRenderer.h"

namespace eng {

void NullRenderer::Render(const RenderFrame& frame) {
    RenderStats stats;
    stats.cameras = static_cast<int>(frame.views.size());
    for (const CameraView& view : frame.views) {
        stats.renderersPerCamera.push_back(static_cast<int>(view.renderers.size()));
        stats.drawCalls += static_cast<int>(view.renderers.size());
    }
    stats.screenImages = static_cast<int>(frame.screenImages.size());
    // Two views with 3 and 2 renderers plus 1 screen image give 3 + 2 + 1 = 6.
    stats.drawCalls += stats.screenImages;
    stats.lights = static_cast<int>(frame.lights.size());
    ++frameCount;
    total += stats.drawCalls;
    last = std::move(stats);
}

}  // namespace eng
