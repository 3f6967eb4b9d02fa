/*
 * Turns a Mesh into GL buffers and keeps one set per mesh address. Get is the way in: it compares
 * the stored weak pointer and revision with the mesh and calls Upload only when they differ.
 * Upload records the vertex layout in a vertex array and uses PointInstances to attach the shared
 * instance buffer, so Init has to run before the first Get. Sweep and Free delete GL objects and
 * need the context current.
 */
#include "engine/render/gl/GlMeshCache.h"

#include <vector>

#include "engine/render/Mesh.h"
#include "engine/render/gl/GlShaderLibrary.h"

namespace eng {
namespace {

// The layout of one vertex, 32 bytes in all: the normal starts at float 3 and the uv at float 6,
// which the pointers set in Upload must match.
constexpr GLsizei kVertexFloats = 8;  // position 3, normal 3, uv 2

// While a buffer is bound to GL_ARRAY_BUFFER, GL reads the pointer argument as a byte offset into
// it.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// A mesh may have fewer normals or uvs than vertices: the rest get an upward normal and uv (0, 0),
// so every vertex still fills 8 floats.
std::vector<float> Interleave(const Mesh& mesh) {
    const auto& p = mesh.vertices();
    const auto& n = mesh.normals();
    const auto& uv = mesh.uv();
    std::vector<float> out;
    out.reserve(p.size() * kVertexFloats);
    for (size_t i = 0; i < p.size(); ++i) {
        const glm::vec3 normal = i < n.size() ? n[i] : glm::vec3(0.0f, 1.0f, 0.0f);
        const glm::vec2 coord = i < uv.size() ? uv[i] : glm::vec2(0.0f);
        out.insert(out.end(), {p[i].x, p[i].y, p[i].z, normal.x, normal.y, normal.z, coord.x, coord.y});
    }
    return out;
}

}  // namespace

void GlMeshCache::Free() {
    for (auto& [mesh, e] : entries) Free(e.buffers);
    entries.clear();
}

void GlMeshCache::Init(GLuint instances) { instanceBuffer = instances; }

void GlMeshCache::Free(GlMeshBuffers& b) {
    glDeleteVertexArrays(1, &b.vao);
    const GLuint buffers[] = {b.vbo, b.ebo};
    glDeleteBuffers(2, buffers);
    b = {};
}

// Changes the vertex array bound now, so the caller binds the mesh's first. For record 2 the base
// is 200 bytes: the model columns start at 200, 216, 232 and 248, the normal columns at 264, 276
// and 288.
void GlMeshCache::PointInstances(size_t firstInstance) const {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer);
    const GLsizei stride = sizeof(GlInstance);
    const size_t base = firstInstance * sizeof(GlInstance);
    for (GLuint c = 0; c < 4; ++c)
        glVertexAttribPointer(GlAttrib::kModel + c, 4, GL_FLOAT, GL_FALSE, stride,
                              Offset(base + c * 4 * sizeof(float)));
    for (GLuint c = 0; c < 3; ++c)
        glVertexAttribPointer(GlAttrib::kNormalMatrix + c, 3, GL_FLOAT, GL_FALSE, stride,
                              Offset(base + (16 + c * 3) * sizeof(float)));
}

void GlMeshCache::Upload(const Mesh& mesh, GlMeshBuffers& b) {
    // Uploads can happen between draws: the vertex array bound for them is put back.
    GLint previous = 0;
    glGetIntegerv(GL_VERTEX_ARRAY_BINDING, &previous);
    // A changed mesh keeps its GL names and only has their contents replaced.
    if (!b.vao) {
        glGenVertexArrays(1, &b.vao);
        glGenBuffers(1, &b.vbo);
        glGenBuffers(1, &b.ebo);
    }
    glBindVertexArray(b.vao);
    const std::vector<float> vertices = Interleave(mesh);
    glBindBuffer(GL_ARRAY_BUFFER, b.vbo);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(vertices.size() * sizeof(float)), vertices.data(),
                 GL_STATIC_DRAW);
    const GLsizei stride = kVertexFloats * sizeof(float);
    glEnableVertexAttribArray(GlAttrib::kPosition);
    glVertexAttribPointer(GlAttrib::kPosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
    glEnableVertexAttribArray(GlAttrib::kNormal);
    glVertexAttribPointer(GlAttrib::kNormal, 3, GL_FLOAT, GL_FALSE, stride, Offset(3 * sizeof(float)));
    glEnableVertexAttribArray(GlAttrib::kUv);
    glVertexAttribPointer(GlAttrib::kUv, 2, GL_FLOAT, GL_FALSE, stride, Offset(6 * sizeof(float)));

    // A matrix attribute takes one location per column; divisor 1 advances them once per instance
    // instead of once per vertex.
    for (GLuint a = GlAttrib::kModel; a < GlAttrib::kNormalMatrix + 3; ++a) {
        glEnableVertexAttribArray(a);
        glVertexAttribDivisor(a, 1);
    }
    PointInstances(0);

    const auto& indices = mesh.triangles();
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, b.ebo);  // recorded in the vertex array
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)),
                 indices.data(), GL_STATIC_DRAW);
    b.indexCount = static_cast<GLsizei>(indices.size());
    glBindVertexArray(static_cast<GLuint>(previous));
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// The pointer stays good until Sweep or Free removes the entry, since unordered_map does not move
// its elements when it grows.
const GlMeshBuffers* GlMeshCache::Get(const std::shared_ptr<const Mesh>& mesh) {
    if (!mesh || mesh->triangles().empty()) return nullptr;
    Entry& e = entries[mesh.get()];
    // A dead mesh's address may be reused by a new one: its weak pointer has expired.
    const bool same = e.buffers.vao && !e.mesh.expired() && e.revision == mesh->revision();
    if (!same) {
        e.mesh = mesh;
        e.revision = mesh->revision();
        Upload(*mesh, e.buffers);
    }
    return &e.buffers;
}

void GlMeshCache::Sweep() {
    for (auto it = entries.begin(); it != entries.end();) {
        if (!it->second.mesh.expired()) {
            ++it;
            continue;
        }
        // The GL names go first, because erasing the entry alone would leak them; erase then gives
        // the next valid iterator.
        Free(it->second.buffers);
        it = entries.erase(it);
    }
}

}  // namespace eng
