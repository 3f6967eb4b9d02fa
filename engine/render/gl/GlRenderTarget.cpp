/*
 * Owns a framebuffer with one colour and one depth-stencil renderbuffer, all of the same size.
 * Resize makes them, Bind directs drawing into them, Present copies the colour to the window and
 * Read fetches it into memory. The size is nonzero only while a complete framebuffer exists.
 */
#include "engine/render/gl/GlRenderTarget.h"

#include <cstdio>
#include <cstring>

namespace eng {

// Can be called at any time, also twice or on a half-made target: the names and the size return to
// 0, and GL ignores a 0 in a delete list.
void GlRenderTarget::Free() {
    if (framebuffer) glDeleteFramebuffers(1, &framebuffer);
    const GLuint buffers[] = {color, depth};
    if (color || depth) glDeleteRenderbuffers(2, buffers);
    framebuffer = color = depth = 0;
    w = h = 0;
}

bool GlRenderTarget::Resize(int width, int height, std::string& error) {
    // Cheap enough to call each frame: an unchanged size touches no GL state. Any other size drops
    // the old picture.
    if (framebuffer && width == w && height == h) return true;
    Free();
    glGenFramebuffers(1, &framebuffer);
    glGenRenderbuffers(1, &color);
    glGenRenderbuffers(1, &depth);
    glBindRenderbuffer(GL_RENDERBUFFER, color);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, depth);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, color);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER, depth);
    // A size the driver cannot store, or a zero width or height, shows up here as an incomplete
    // framebuffer.
    const GLenum status = glCheckFramebufferStatus(GL_FRAMEBUFFER);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (status != GL_FRAMEBUFFER_COMPLETE) {
        char code[16];
        std::snprintf(code, sizeof code, "0x%04X", static_cast<unsigned>(status));
        error = "the off-screen frame of " + std::to_string(width) + " x " + std::to_string(height) +
                " pixels is incomplete (status " + code + ")";
        Free();
        return false;
    }
    w = width;
    h = height;
    return true;
}

void GlRenderTarget::Bind() const { glBindFramebuffer(GL_FRAMEBUFFER, framebuffer); }

// Only colour is copied. Source and destination rectangles are equal, so GL_NEAREST moves pixels
// one to one.
void GlRenderTarget::Present() const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    glBlitFramebuffer(0, 0, w, h, 0, 0, w, h, GL_COLOR_BUFFER_BIT, GL_NEAREST);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
}

bool GlRenderTarget::Read(std::vector<uint8_t>& rgba, int& width, int& height) const {
    if (!framebuffer) return false;
    width = w;
    height = h;
    const size_t row = static_cast<size_t>(w) * 4;
    std::vector<uint8_t> bottomUp(row * static_cast<size_t>(h));
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    // Alignment 1 means no padding between rows, which is what `row` assumes.
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, bottomUp.data());
    glBindFramebuffer(GL_READ_FRAMEBUFFER, 0);
    rgba.resize(bottomUp.size());
    // GL returns the bottom row first. With h = 3, output row 0 is copied from row 2, row 1 from
    // row 1 and row 2 from row 0.
    for (int y = 0; y < h; ++y)
        std::memcpy(rgba.data() + static_cast<size_t>(y) * row,
                    bottomUp.data() + static_cast<size_t>(h - 1 - y) * row, row);
    // Blended pixels may carry any alpha; a screenshot is an opaque picture of the screen.
    for (size_t i = 3; i < rgba.size(); i += 4) rgba[i] = 255;
    return true;
}

}  // namespace eng
