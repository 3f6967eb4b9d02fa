#pragma once
// GlMeshCache: one vertex array per mesh the renderers draw. The generated primitives are shared per
// kind and size, so a map of a hundred equal walls has one; a mesh is uploaded again when its revision
// changes and freed once no renderer holds it.

#include <epoxy/gl.h>

#include <cstdint>
#include <glm/mat3x3.hpp>
#include <glm/mat4x4.hpp>
#include <memory>
#include <unordered_map>

namespace eng {

class Mesh;

/// Per-instance data of a mesh draw: the model matrix and the matrix that carries its normals.
struct GlInstance {
    glm::mat4 model{1.0f};
    glm::mat3 normal{1.0f};
};
static_assert(sizeof(GlInstance) == 25 * sizeof(float), "instances are packed floats");

struct GlMeshBuffers {
    GLuint vao = 0;
    GLuint vbo = 0;
    GLuint ebo = 0;
    GLsizei indexCount = 0;
};

class GlMeshCache {
public:
    GlMeshCache() = default;
    GlMeshCache(const GlMeshCache&) = delete;
    GlMeshCache& operator=(const GlMeshCache&) = delete;

    /// The instance attributes of every vertex array read from `instances` (GlInstance records).
    void Init(GLuint instances);
    /// The buffers of `mesh`, uploaded when new or changed; null for a mesh without triangles.
    const GlMeshBuffers* Get(const std::shared_ptr<const Mesh>& mesh);
    /// Points the bound vertex array's instance attributes at the record `firstInstance` of the
    /// instance buffer (GL 3.3 and GLES 3.0 have no base instance). Leaves that buffer bound.
    void PointInstances(size_t firstInstance) const;
    /// Frees the buffers of meshes that died since the last call.
    void Sweep();
    /// Deletes every buffer (while the context is current; destructors make no GL calls).
    void Free();

    int count() const { return static_cast<int>(entries.size()); }

private:
    struct Entry {
        std::weak_ptr<const Mesh> mesh;
        uint32_t revision = 0;
        GlMeshBuffers buffers;
    };

    void Upload(const Mesh& mesh, GlMeshBuffers& buffers);
    static void Free(GlMeshBuffers& buffers);  // one mesh's

    GLuint instanceBuffer = 0;
    std::unordered_map<const Mesh*, Entry> entries;
};

}  // namespace eng
