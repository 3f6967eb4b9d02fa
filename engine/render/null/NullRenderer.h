#pragma once
// NullRenderer: the renderer of the headless runner and the tests. It draws nothing. Counting, it takes
// every frame and counts what a real renderer would draw, so tests can check culling and draw calls;
// not counting (the headless runner's, from CreateRenderer("null")), it takes no frame at all.

#include <vector>

#include "engine/render/IRenderer.h"

namespace eng {

/// What one frame would have cost.
struct RenderStats {
    int cameras = 0;
    /// One per renderer per camera that sees it, plus one per screen image.
    int drawCalls = 0;
    int screenImages = 0;
    int lights = 0;
    /// Renderers drawn by each camera, in drawing order.
    std::vector<int> renderersPerCamera;
};

class NullRenderer final : public IRenderer {
public:
    explicit NullRenderer(bool countFrames = true) : counting(countFrames) {}
    std::string_view Name() const override { return "null"; }
    void Render(const RenderFrame& frame) override;
    bool wantsFrame() const override { return counting; }

    /// Frames rendered since construction.
    int frames() const { return frameCount; }
    const RenderStats& lastFrame() const { return last; }
    int lastFrameDrawCalls() const override { return last.drawCalls; }
    /// Draw calls of every frame so far.
    long long totalDrawCalls() const { return total; }

private:
    bool counting;
    int frameCount = 0;
    long long total = 0;
    RenderStats last;
};

}  // namespace eng
