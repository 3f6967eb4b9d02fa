#pragma once
// GlBatch2D: the 2D path's triangles for one frame, gathered into runs that share a texture and a
// clipping rectangle, uploaded once and drawn with one call per run.

#include <epoxy/gl.h>

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>
#include <vector>

namespace eng {

class GlProgram;
class GlStateCache;

struct GlVertex2D {
    glm::vec2 position{0.0f};  // pixels from the bottom-left corner
    glm::vec2 uv{0.0f};
    glm::vec4 color{1.0f};
};

/// A clipping rectangle in pixels; `enabled` false clips nothing.
struct GlClip {
    bool enabled = false;
    glm::vec2 min{0.0f};
    glm::vec2 size{0.0f};
    bool operator==(const GlClip&) const = default;
};

class GlBatch2D {
public:
    GlBatch2D() = default;
    GlBatch2D(const GlBatch2D&) = delete;
    GlBatch2D& operator=(const GlBatch2D&) = delete;

    void Init();
    /// Deletes the buffers (while the context is current; destructors make no GL calls).
    void Free();
    /// Starts a frame's list.
    void Clear();
    /// Adds triangles (three vertices each) drawn with `texture`.
    void Triangles(GLuint texture, const GlClip& clip, const GlVertex2D* vertices, size_t count);
    /// Adds an axis-aligned rectangle with its texture rectangle.
    void Quad(GLuint texture, const GlClip& clip, glm::vec2 min, glm::vec2 max, glm::vec2 uvMin,
              glm::vec2 uvMax, const glm::vec4& color);
    /// Draws everything added, in order, with the "ui" program over a `width` x `height` framebuffer.
    void Draw(const GlProgram& program, GLuint sampler, GlStateCache& state, int width, int height);

    bool empty() const { return vertices.empty(); }

private:
    struct Run {
        GLuint texture;
        GlClip clip;
        GLint first;
        GLsizei count;
    };

    void Append(GLuint texture, const GlClip& clip, size_t added);

    GLuint vao = 0;
    GLuint vbo = 0;
    size_t capacity = 0;  // vertices the buffer holds
    std::vector<GlVertex2D> vertices;
    std::vector<Run> runs;
};

}  // namespace eng
