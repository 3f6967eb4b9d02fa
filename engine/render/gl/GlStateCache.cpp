/*
 * Keeps the last value requested for each piece of GL state and calls GL only when a request
 * differs. That works only while these states are changed through here or put back afterwards;
 * otherwise Invalidate must run before the next request.
 */
#include "engine/render/gl/GlStateCache.h"

namespace eng {
namespace {

struct BlendFactors {
    bool on;
    GLenum srcColor, dstColor, srcAlpha, dstAlpha;
};

// Indexed by GlBlend. Alpha accumulates towards 1 so the picture read back stays opaque.
constexpr BlendFactors kBlends[] = {
    {false, GL_ONE, GL_ZERO, GL_ONE, GL_ZERO},
    {true, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA},
    {true, GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE},
};

void Toggle(GLenum cap, bool on) { on ? glEnable(cap) : glDisable(cap); }

}  // namespace

void GlStateCache::Invalidate() {
    // Zero can't mark the unknown state, because binding 0 is a valid request; ~0u and -1 match
    // none.
    program = ~0u;
    vao = ~0u;
    blend = depthTest = depthWrite = cull = frontFace = scissor = -1;
    scissorBox = {-1, -1, -1, -1};
    texturesKnown = false;
}

void GlStateCache::UseProgram(GLuint p) {
    if (p == program) return;
    program = p;
    glUseProgram(p);
}

void GlStateCache::BindVertexArray(GLuint v) {
    if (v == vao) return;
    vao = v;
    glBindVertexArray(v);
}

void GlStateCache::SetBlend(GlBlend mode) {
    const int m = static_cast<int>(mode);
    if (m == blend) return;
    blend = m;
    const BlendFactors& f = kBlends[m];
    Toggle(GL_BLEND, f.on);
    // The factors may go stale while blending is off: turning it on again is a change of mode,
    // which sets them anew.
    if (f.on) glBlendFuncSeparate(f.srcColor, f.dstColor, f.srcAlpha, f.dstAlpha);
}

void GlStateCache::SetDepth(bool test, bool write) {
    if (depthTest != static_cast<int>(test)) {
        depthTest = test;
        Toggle(GL_DEPTH_TEST, test);
    }
    if (depthWrite != static_cast<int>(write)) {
        depthWrite = write;
        glDepthMask(write ? GL_TRUE : GL_FALSE);
    }
}

void GlStateCache::SetCull(bool on, bool mirrored) {
    if (cull != static_cast<int>(on)) {
        cull = on;
        Toggle(GL_CULL_FACE, on);
    }
    const int face = mirrored ? 1 : 0;
    // Winding matters to culling only while it is on, so a change asked for with culling off is
    // not recorded.
    if (on && frontFace != face) {
        frontFace = face;
        glFrontFace(mirrored ? GL_CCW : GL_CW);
    }
}

void GlStateCache::SetScissor(bool enabled, GLint x, GLint y, GLsizei w, GLsizei h) {
    if (scissor != static_cast<int>(enabled)) {
        scissor = enabled;
        Toggle(GL_SCISSOR_TEST, enabled);
    }
    // The stored box stays, as GL keeps its own, so enabling the same box again needs only the
    // toggle.
    if (!enabled) return;
    const std::array<GLint, 4> box{x, y, w, h};
    if (box == scissorBox) return;
    scissorBox = box;
    glScissor(x, y, w, h);
}

void GlStateCache::BindTexture(int unit, GLuint texture, GLuint sampler) {
    if (unit < 0 || unit >= kTextureUnits) return;
    const auto u = static_cast<size_t>(unit);
    // Needed before the first use as well: the arrays start at 0 and would wrongly match a request
    // for texture 0.
    if (!texturesKnown) {
        textures.fill(~0u);
        samplers.fill(~0u);
        texturesKnown = true;
    }
    if (textures[u] == texture && samplers[u] == sampler) return;
    // glBindTexture acts on the active unit, which therefore has to be selected first;
    // glBindSampler takes the unit itself.
    glActiveTexture(GL_TEXTURE0 + static_cast<GLenum>(unit));
    if (textures[u] != texture) glBindTexture(GL_TEXTURE_2D, texture);
    if (samplers[u] != sampler) glBindSampler(static_cast<GLuint>(unit), sampler);
    textures[u] = texture;
    samplers[u] = sampler;
}

}  // namespace eng
