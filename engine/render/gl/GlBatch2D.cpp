/*
 * Collects coloured, textured triangles in memory and sends them to OpenGL in one upload. Init
 * must come before Draw; each frame then runs Clear, any number of Triangles or Quad calls, and
 * Draw. Append groups neighbouring vertices into runs that index the shared vertex list, so the
 * order of adding is the order of drawing.
 */
#include "engine/render/gl/GlBatch2D.h"

#include <algorithm>
#include <cmath>

#include "engine/render/gl/GlProgram.h"
#include "engine/render/gl/GlShaderLibrary.h"
#include "engine/render/gl/GlStateCache.h"

namespace eng {
namespace {
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }
}  // namespace

void GlBatch2D::Free() {
    if (vao) glDeleteVertexArrays(1, &vao);
    if (vbo) glDeleteBuffers(1, &vbo);
    vao = vbo = 0;
    // Zero makes the first Draw after another Init allocate storage for the new buffer.
    capacity = 0;
}

void GlBatch2D::Init() {
    glGenVertexArrays(1, &vao);
    glGenBuffers(1, &vbo);
    glBindVertexArray(vao);
    // Each glVertexAttribPointer call records the buffer bound at that moment in the vertex array,
    // so vbo must be bound first and may be unbound afterwards. The offsets follow GlVertex2D:
    // position at byte 0, uv at 8, colour at 16, 32 bytes in all.
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const GLsizei stride = sizeof(GlVertex2D);
    glEnableVertexAttribArray(GlAttrib::kSpritePosition);
    glVertexAttribPointer(GlAttrib::kSpritePosition, 2, GL_FLOAT, GL_FALSE, stride, Offset(0));
    glEnableVertexAttribArray(GlAttrib::kSpriteUv);
    glVertexAttribPointer(GlAttrib::kSpriteUv, 2, GL_FLOAT, GL_FALSE, stride, Offset(2 * sizeof(float)));
    glEnableVertexAttribArray(GlAttrib::kSpriteColor);
    glVertexAttribPointer(GlAttrib::kSpriteColor, 4, GL_FLOAT, GL_FALSE, stride, Offset(4 * sizeof(float)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

void GlBatch2D::Clear() {
    vertices.clear();
    runs.clear();
}

void GlBatch2D::Append(GLuint texture, const GlClip& clip, size_t added) {
    const auto count = static_cast<GLsizei>(added);
    // Only the last run may grow, since joining an earlier one would change what lies on top.
    // Quads with textures A, A, B give the runs {first 0, count 12} and {first 12, count 6}.
    if (!runs.empty() && runs.back().texture == texture && runs.back().clip == clip) {
        runs.back().count += count;
        return;
    }
    // The vertices are already in the list, so the run starts `added` before its end.
    runs.push_back({texture, clip, static_cast<GLint>(vertices.size() - added), count});
}

void GlBatch2D::Triangles(GLuint texture, const GlClip& clip, const GlVertex2D* v, size_t count) {
    // The count should be a multiple of three: runs are drawn as plain triangle lists, and a stray
    // vertex would shift the triangles merged after it.
    if (count < 3) return;
    vertices.insert(vertices.end(), v, v + count);
    Append(texture, clip, count);
}

void GlBatch2D::Quad(GLuint texture, const GlClip& clip, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
                     glm::vec2 uvMax, const glm::vec4& color) {
    const GlVertex2D a{min, uvMin, color};
    const GlVertex2D b{{max.x, min.y}, {uvMax.x, uvMin.y}, color};
    const GlVertex2D c{max, uvMax, color};
    const GlVertex2D d{{min.x, max.y}, {uvMin.x, uvMax.y}, color};
    // Two counter-clockwise triangles that share the diagonal from a to c.
    const GlVertex2D quad[] = {a, b, c, a, c, d};
    Triangles(texture, clip, quad, 6);
}

void GlBatch2D::Draw(const GlProgram& program, GLuint sampler, GlStateCache& state, int width, int height) {
    if (vertices.empty() || !program.id()) return;
    glBindBuffer(GL_ARRAY_BUFFER, vbo);
    const auto bytes = static_cast<GLsizeiptr>(vertices.size() * sizeof(GlVertex2D));
    if (vertices.size() > capacity) {
        // Doubling leaves room to grow: 100 vertices reserve 200, and the buffer is not
        // reallocated until a frame exceeds that.
        capacity = vertices.size() * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity * sizeof(GlVertex2D)), nullptr,
                     GL_STREAM_DRAW);
    }
    glBufferSubData(GL_ARRAY_BUFFER, 0, bytes, vertices.data());
    glBindBuffer(GL_ARRAY_BUFFER, 0);

    state.UseProgram(program.id());
    glUniform2f(program.locations().screen, static_cast<float>(width), static_cast<float>(height));
    state.BindVertexArray(vao);
    state.SetBlend(GlBlend::Alpha);
    state.SetDepth(false, false);
    state.SetCull(false);
    for (const Run& run : runs) {
        if (run.clip.enabled) {
            // Whole pixels that the clipping rectangle covers; an empty one draws nothing.
            const GLint x = static_cast<GLint>(std::floor(run.clip.min.x));
            const GLint y = static_cast<GLint>(std::floor(run.clip.min.y));
            const GLint x1 = static_cast<GLint>(std::ceil(run.clip.min.x + run.clip.size.x));
            const GLint y1 = static_cast<GLint>(std::ceil(run.clip.min.y + run.clip.size.y));
            // Edges round outwards: x from 10.4 to 15.6 becomes 10 to 16, 6 pixels wide. A
            // negative size must not reach the scissor, which OpenGL would reject.
            if (x1 <= x || y1 <= y) continue;
            state.SetScissor(true, x, y, x1 - x, y1 - y);
        } else {
            state.SetScissor(false);
        }
        state.BindTexture(0, run.texture, sampler);
        glDrawArrays(GL_TRIANGLES, run.first, run.count);
        state.CountDraw();
    }
    // Leaves no clipping rectangle behind for whatever is drawn next.
    state.SetScissor(false);
}

}  // namespace eng
