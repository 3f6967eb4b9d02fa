#pragma once
// GlStateCache: the few pieces of GL state the renderer changes (program, vertex array, blending, depth,
// culling, scissor, textures), set only when they differ, and the frame's draw-call count.

#include <epoxy/gl.h>

#include <array>

#include "engine/render/gl/GlShaderTable.h"

namespace eng {

class GlStateCache {
public:
    /// Forgets what it knows: the next request of each state sets it (start of a frame; other code may
    /// have used the context in between).
    void Invalidate();

    void UseProgram(GLuint program);
    void BindVertexArray(GLuint vao);
    /// Blend mode, depth write and test, and face culling in one call (front faces are clockwise on
    /// screen, as the meshes are wound; `mirrored` flips that for negatively scaled objects).
    void SetBlend(GlBlend blend);
    void SetDepth(bool test, bool write);
    void SetCull(bool cull, bool mirrored = false);
    /// Scissor in framebuffer pixels; `enabled` false draws everywhere.
    void SetScissor(bool enabled, GLint x = 0, GLint y = 0, GLsizei w = 0, GLsizei h = 0);
    void BindTexture(int unit, GLuint texture, GLuint sampler);

    /// Counts one draw call (every glDraw* goes through the caller's counting).
    void CountDraw() { ++draws; }
    int drawCalls() const { return draws; }
    void ResetDrawCalls() { draws = 0; }

    static constexpr int kTextureUnits = 8;

private:
    GLuint program = ~0u;
    GLuint vao = ~0u;
    int blend = -1;
    int depthTest = -1, depthWrite = -1;
    int cull = -1, frontFace = -1;
    int scissor = -1;
    std::array<GLint, 4> scissorBox{-1, -1, -1, -1};
    std::array<GLuint, kTextureUnits> textures{};
    std::array<GLuint, kTextureUnits> samplers{};
    bool texturesKnown = false;
    int draws = 0;
};

}  // namespace eng
