#pragma once
// GlRenderTarget: the off-screen colour and depth buffers a frame is drawn into before it is copied to
// the window, so screenshots and tests read back exactly what was drawn whatever the window system does.

#include <epoxy/gl.h>

#include <cstdint>
#include <string>
#include <vector>

namespace eng {

class GlRenderTarget {
public:
    GlRenderTarget() = default;
    GlRenderTarget(const GlRenderTarget&) = delete;
    GlRenderTarget& operator=(const GlRenderTarget&) = delete;

    /// (Re)makes the buffers for a `width` x `height` frame when the size changed. False with `error`
    /// when the driver refuses them.
    bool Resize(int width, int height, std::string& error);
    /// Binds the target for drawing.
    void Bind() const;
    /// Copies the frame to the window's framebuffer (0) at the same size and leaves that bound.
    void Present() const;
    /// RGBA8 pixels, top row first (image order), alpha forced to opaque. False before the first Resize.
    bool Read(std::vector<uint8_t>& rgba, int& width, int& height) const;

    int width() const { return w; }
    int height() const { return h; }
    /// Deletes the buffers (while the context is current; destructors make no GL calls).
    void Free();

private:
    GLuint framebuffer = 0;
    GLuint color = 0;
    GLuint depth = 0;
    int w = 0;
    int h = 0;
};

}  // namespace eng
