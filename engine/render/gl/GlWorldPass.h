#pragma once
// GlWorldPass: draws one camera's renderers. Opaque meshes are sorted by program, material and mesh
// and drawn instanced (one call per run of equal ones); transparent meshes, particles and lines follow,
// far to near, with the scene's directional light, ambient light and fog.

#include <epoxy/gl.h>

#include <array>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>
#include <vector>

#include "engine/render/Material.h"
#include "engine/render/gl/GlMeshCache.h"
#include "engine/render/gl/GlShaderTable.h"
#include "engine/render/gl/GlSpriteBuilder.h"

namespace eng {

struct CameraView;
class GlStateCache;
class GlTextureCache;
class Renderer;

/// The scene-wide values every world program reads, gathered once per frame.
struct GlEnvironment {
    glm::vec3 lightDirection{0.0f, 1.0f, 0.0f};  // world space, towards the light
    glm::vec3 lightColor{0.0f};                  // times intensity; black without a directional light
    glm::vec3 ambient{0.2f};
    int fogMode = 0;  // 0 off, else FogMode
    glm::vec4 fogColor{0.5f};
    glm::vec3 fogParams{0.0f};  // density, linear start, linear end
};

class GlWorldPass {
public:
    GlWorldPass(GlShaderLibrary& shaders, GlShaderTable& looks, GlMeshCache& meshes, GlTextureCache& textures,
                GlStateCache& state);
    GlWorldPass(const GlWorldPass&) = delete;
    GlWorldPass& operator=(const GlWorldPass&) = delete;

    /// Creates the instance and sprite buffers (before GlMeshCache::Init, which reads the former).
    void Init();
    /// Deletes the buffers (while the context is current; destructors make no GL calls).
    void Free();
    GLuint instanceBuffer() const { return instances; }

    /// Draws `view`'s renderers into the bound framebuffer, with `sampler` for their textures.
    void Draw(const CameraView& view, const GlEnvironment& environment, GLuint sampler);

private:
    struct MeshDraw {
        const GlLook* look;
        const Material* material;
        const GlMeshBuffers* mesh;
        bool mirrored;
        float depth;  // metres in front of the camera
        GlInstance instance;
    };
    /// A run of draws: instanced meshes, or a range of the sprite vertices.
    struct Batch {
        const GlLook* look;
        const Material* material;
        const GlMeshBuffers* mesh;  // null: sprites
        bool mirrored;
        bool round;  // sprites: untextured particles are round
        float depth;
        size_t first;  // first instance or first sprite vertex
        size_t count;
    };

    void Collect(const CameraView& view);
    void CollectMesh(const Renderer& renderer, const GlCameraBasis& camera);
    void CollectSprites(const Renderer& renderer, const GlCameraBasis& camera);
    void BuildBatches();
    void Upload();
    void DrawBatch(const Batch& batch);
    void UseProgram(GlProgramKind kind);
    void BindMaterial(GlProgram& program, const Batch& batch);
    void BindTexture(const GlProgram::MaterialUniform& u, const Material& material);

    GlShaderLibrary& shaders;
    GlShaderTable& looks;
    GlMeshCache& meshes;
    GlTextureCache& textures;
    GlStateCache& state;

    GLuint instances = 0;
    size_t instanceCapacity = 0;
    GLuint spriteVao = 0;
    GLuint spriteVbo = 0;
    size_t spriteCapacity = 0;

    // The pass being drawn.
    const CameraView* view = nullptr;
    const GlEnvironment* environment = nullptr;
    GLuint sampler = 0;
    unsigned passSerial = 0;
    std::vector<MeshDraw> opaque;
    std::vector<MeshDraw> transparentMeshes;
    std::vector<Batch> transparentSprites;
    std::vector<Batch> batches;
    std::vector<GlInstance> instanceData;
    std::vector<GlSpriteVertex> spriteData;
    /// Per program, the material whose values its uniforms hold (uniforms are per program).
    struct Bound {
        const Material* material = nullptr;
        const GlLook* look = nullptr;
        bool round = false;
    };
    std::array<Bound, static_cast<size_t>(GlProgramKind::Count)> bound{};

    // What renderers without a material draw with.
    Material defaultMesh{"Standard", "Default"};
    Material defaultSprite{"Particles/Alpha Blended", "Default-Particle"};
};

}  // namespace eng
