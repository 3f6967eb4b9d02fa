/*
 * Draws one camera's renderers in a fixed sequence: collect, batch, upload, draw. Collecting sorts
 * renderers into opaque meshes, transparent meshes and sprite vertex ranges; batching turns these
 * into one ordered list whose entries index the instance or sprite array. Both arrays must be
 * uploaded before the first batch is drawn, since the draws read them from the GL buffers. State
 * from the current pass, such as the view, the serial and the bound materials, lets programs skip
 * uniforms they already hold. Init has to run before any drawing.
 */
#include "engine/render/gl/GlWorldPass.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/type_ptr.hpp>
#include <glm/matrix.hpp>

#include "engine/render/IRenderer.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystemRenderer.h"
#include "engine/render/gl/GlStateCache.h"
#include "engine/render/gl/GlTextureCache.h"
#include "engine/scene/GameObject.h"

namespace eng {
namespace {

// GL takes a byte offset into the bound buffer through a pointer parameter, hence the cast.
const void* Offset(size_t bytes) { return reinterpret_cast<const void*>(bytes); }

// Tells whether two draws can share one instanced call. Depth is left out because it affects only
// the order, while mirroring counts because culling is set once per batch.
bool SameRun(const GlLook* look, const Material* material, const GlMeshBuffers* mesh, bool mirrored,
             const GlLook* otherLook, const Material* otherMaterial, const GlMeshBuffers* otherMesh,
             bool otherMirrored) {
    return look->program == otherLook->program && material == otherMaterial && mesh == otherMesh &&
           mirrored == otherMirrored && look->lit == otherLook->lit && look->blend == otherLook->blend;
}

/// Grows `buffer` to hold `bytes` (doubling, so a busy frame does not reallocate every time) and
/// replaces its contents.
void Stream(GLuint buffer, size_t& capacity, const void* data, size_t bytes) {
    glBindBuffer(GL_ARRAY_BUFFER, buffer);
    // Storage only grows: 1200 bytes into a buffer of 1000 reallocates it at 2400. The buffer name
    // stays the same, so vertex arrays that refer to it remain valid.
    if (bytes > capacity) {
        capacity = bytes * 2;
        glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(capacity), nullptr, GL_STREAM_DRAW);
    }
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), data);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// ---- Material values by uniform type: a property the material lacks gets the neutral value --------

glm::vec4 Vec4Of(const Material& m, const std::string& name) {
    static constexpr std::string_view kScaleOffset = "_ST";
    // A name such as "_MainTex_ST" asks for the scale and offset of the texture "_MainTex".
    // Without that texture, scale 1 and offset 0 leave the coordinates unchanged.
    if (name.size() > kScaleOffset.size() && name.ends_with(kScaleOffset)) {
        const std::string_view texture(name.data(), name.size() - kScaleOffset.size());
        const MaterialTexture* t = m.GetTexture(texture);
        return t ? glm::vec4(t->scale, t->offset) : glm::vec4(1.0f, 1.0f, 0.0f, 0.0f);
    }
    // A colour takes precedence over a vector of the same name; with neither, the value is all
    // ones, which is neutral in a product.
    if (const auto c = m.colors().find(name); c != m.colors().end()) return c->second;
    if (const auto v = m.vectors().find(name); v != m.vectors().end()) return v->second;
    return glm::vec4(1.0f);
}

void SetFloat(const GlProgram::MaterialUniform& u, const Material& m) {
    const auto it = m.floats().find(u.name);
    glUniform1f(u.location, it == m.floats().end() ? 0.0f : it->second);
}
void SetVec4(const GlProgram::MaterialUniform& u, const Material& m) {
    glUniform4fv(u.location, 1, glm::value_ptr(Vec4Of(m, u.name)));
}
void SetMat4(const GlProgram::MaterialUniform& u, const Material& m) {
    const auto it = m.matrices().find(u.name);
    const glm::mat4 value = it == m.matrices().end() ? glm::mat4(1.0f) : it->second;
    glUniformMatrix4fv(u.location, 1, GL_FALSE, glm::value_ptr(value));
}

// Pairs a GL uniform type with the function that uploads it. BindMaterial passes over types that
// have no entry; samplers are bound separately as textures.
struct UniformSetter {
    GLenum type;
    void (*set)(const GlProgram::MaterialUniform&, const Material&);
};
constexpr UniformSetter kSetters[] = {
    {GL_FLOAT, SetFloat}, {GL_FLOAT_VEC4, SetVec4}, {GL_FLOAT_MAT4, SetMat4}};

}  // namespace

GlWorldPass::GlWorldPass(GlShaderLibrary& shaders, GlShaderTable& looks, GlMeshCache& meshes,
                         GlTextureCache& textures, GlStateCache& state)
    : shaders(shaders), looks(looks), meshes(meshes), textures(textures), state(state) {}

// GL ignores buffer names of zero, so this also works before Init or when called twice. The
// capacities are reset with the names, because otherwise Stream would write into new buffers that
// have no storage yet.
void GlWorldPass::Free() {
    if (spriteVao) glDeleteVertexArrays(1, &spriteVao);
    const GLuint buffers[] = {instances, spriteVbo};
    glDeleteBuffers(2, buffers);
    spriteVao = instances = spriteVbo = 0;
    instanceCapacity = spriteCapacity = 0;
}

void GlWorldPass::Init() {
    glGenBuffers(1, &instances);
    glGenBuffers(1, &spriteVbo);
    glGenVertexArrays(1, &spriteVao);
    glBindVertexArray(spriteVao);
    // Each attribute pointer records the array buffer bound at the time of the call, so the sprite
    // buffer must be bound before the attributes are described.
    glBindBuffer(GL_ARRAY_BUFFER, spriteVbo);
    // A vertex is nine floats: position at byte 0, texture coordinates at 12 and colour at 20. The
    // offsets have to follow any change to GlSpriteVertex.
    const GLsizei stride = sizeof(GlSpriteVertex);
    glEnableVertexAttribArray(GlAttrib::kSpritePosition);
    glVertexAttribPointer(GlAttrib::kSpritePosition, 3, GL_FLOAT, GL_FALSE, stride, Offset(0));
    glEnableVertexAttribArray(GlAttrib::kSpriteUv);
    glVertexAttribPointer(GlAttrib::kSpriteUv, 2, GL_FLOAT, GL_FALSE, stride, Offset(3 * sizeof(float)));
    glEnableVertexAttribArray(GlAttrib::kSpriteColor);
    glVertexAttribPointer(GlAttrib::kSpriteColor, 4, GL_FLOAT, GL_FALSE, stride, Offset(5 * sizeof(float)));
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
}

// ---- Collecting ---------------------------------------------------------------------------------------

void GlWorldPass::Collect(const CameraView& cameraView) {
    // Clearing keeps the memory of the arrays, so later passes can reuse it.
    opaque.clear();
    transparentMeshes.clear();
    transparentSprites.clear();
    spriteData.clear();
    const GlCameraBasis camera(cameraView.view);
    for (const Renderer* r : cameraView.renderers) {
        if (r->kind() == RendererKind::Mesh)
            CollectMesh(*r, camera);
        else
            CollectSprites(*r, camera);
    }
}

// Queues the mesh once per material, or once with the default material when no slot holds one. A
// renderer whose mesh has no buffers is skipped.
void GlWorldPass::CollectMesh(const Renderer& renderer, const GlCameraBasis& camera) {
    const auto& mr = static_cast<const MeshRenderer&>(renderer);
    const GlMeshBuffers* buffers = meshes.Get(mr.sharedMesh());
    if (!buffers) return;
    const glm::mat4 model = mr.transform()->localToWorldMatrix();
    const glm::mat3 linear(model);
    // A negative determinant means the transform mirrors the mesh, which reverses its triangle
    // winding: a scale of (-1, 1, 1) gives -1.
    const float det = glm::determinant(linear);
    // An axis scaled to nothing has no inverse; its normals are then taken as they are turned.
    const glm::mat3 normal = std::abs(det) > 1e-12f ? glm::transpose(glm::inverse(linear)) : linear;
    // Depth is taken at the object's origin, so a large transparent mesh is ordered as a single
    // point.
    const float depth = camera.Depth(glm::vec3(model[3]));
    auto add = [&](const Material* m) {
        // The queue keeps the address of the look, so the table must leave it in place until the
        // pass has been drawn.
        const GlLook& look = looks.Find(m);
        auto& queue = look.transparent() ? transparentMeshes : opaque;
        queue.push_back({&look, m, buffers, det < 0.0f, depth, {model, normal}});
    };
    bool any = false;
    for (const MaterialPtr& m : mr.sharedMaterials) {
        if (!m) continue;
        add(m.get());  // each material draws the whole mesh once, in slot order
        any = true;
    }
    if (!any) add(&defaultMesh);
}

// Appends the renderer's vertices to the shared array and records their range as a batch without a
// mesh. Anything that is not a particle system is taken as a line, so a new renderer kind needs
// its own branch here.
void GlWorldPass::CollectSprites(const Renderer& renderer, const GlCameraBasis& camera) {
    const MaterialPtr shared = renderer.sharedMaterial();
    const Material* m = shared ? shared.get() : &defaultSprite;
    const GlLook& look = looks.Find(m);
    // The range runs from here to the array's end after the append: growing from 600 to 624
    // vertices gives first 600 and count 24. No growth means nothing to draw, and no batch is
    // made.
    const size_t first = spriteData.size();
    float depth = 0.0f;
    bool round = false;
    if (renderer.kind() == RendererKind::Particles) {
        const ParticleSystem* system = static_cast<const ParticleSystemRenderer&>(renderer).system();
        if (!system) return;
        depth =
            GlSpriteBuilder::AppendParticles(*system, camera, look.blend != GlBlend::Additive, spriteData);
        round = m->GetTexture(Material::kMainTexture) == nullptr;
    } else {
        depth = GlSpriteBuilder::AppendLine(static_cast<const LineRenderer&>(renderer), camera, spriteData);
    }
    if (spriteData.size() == first) return;
    transparentSprites.push_back({&look, m, nullptr, false, round, depth, first, spriteData.size() - first});
}

// ---- Ordering and uploading -----------------------------------------------------------------------------

void GlWorldPass::BuildBatches() {
    batches.clear();
    instanceData.clear();
    // Sorting brings equal draws next to each other so that they merge into runs. The pointers
    // serve only to group, so their order has no meaning.
    std::stable_sort(opaque.begin(), opaque.end(), [](const MeshDraw& a, const MeshDraw& b) {
        if (a.look->program != b.look->program) return a.look->program < b.look->program;
        if (a.material != b.material) return a.material < b.material;
        if (a.mesh != b.mesh) return a.mesh < b.mesh;
        return a.mirrored < b.mirrored;
    });
    // Instances are appended in the same order as the draws, so each run is contiguous. Draws A,
    // A, B give a batch with first 0 and count 2, then one with first 2 and count 1.
    for (const MeshDraw& d : opaque) {
        Batch* last = batches.empty() ? nullptr : &batches.back();
        if (last && SameRun(d.look, d.material, d.mesh, d.mirrored, last->look, last->material, last->mesh,
                            last->mirrored))
            ++last->count;
        else
            batches.push_back(
                {d.look, d.material, d.mesh, d.mirrored, false, d.depth, instanceData.size(), 1});
        instanceData.push_back(d.instance);
    }

    // Transparent meshes and sprites together, far to near; `first` of a mesh entry indexes
    // transparentMeshes until its instance is laid out below.
    std::vector<Batch> blended = transparentSprites;
    for (size_t i = 0; i < transparentMeshes.size(); ++i) {
        const MeshDraw& d = transparentMeshes[i];
        blended.push_back({d.look, d.material, d.mesh, d.mirrored, false, d.depth, i, 1});
    }
    // Blending needs what lies behind to be drawn already, so greater depths come first. At equal
    // depth the stable sort keeps sprites ahead of meshes, as they were put in first.
    std::stable_sort(blended.begin(), blended.end(),
                     [](const Batch& a, const Batch& b) { return a.depth > b.depth; });
    // Marks where the blended part begins, so that a transparent mesh never joins an opaque batch.
    const size_t opaqueBatches = batches.size();
    for (const Batch& b : blended) {
        if (!b.mesh) {
            batches.push_back(b);
            continue;
        }
        Batch* last = batches.size() > opaqueBatches ? &batches.back() : nullptr;
        // Only direct neighbours merge, because joining others would break the depth order: A, B,
        // A stays three batches, and a sprite range between two equal meshes also keeps them
        // apart.
        if (last && last->mesh &&
            SameRun(b.look, b.material, b.mesh, b.mirrored, last->look, last->material, last->mesh,
                    last->mirrored))
            ++last->count;
        else
            batches.push_back(
                {b.look, b.material, b.mesh, b.mirrored, false, b.depth, instanceData.size(), 1});
        // Here `first` still indexes the transparent mesh list, while the batch made above already
        // points into the instance array.
        instanceData.push_back(transparentMeshes[b.first].instance);
    }
}

void GlWorldPass::Upload() {
    Stream(instances, instanceCapacity, instanceData.data(), instanceData.size() * sizeof(GlInstance));
    Stream(spriteVbo, spriteCapacity, spriteData.data(), spriteData.size() * sizeof(GlSpriteVertex));
}

// ---- Drawing ----------------------------------------------------------------------------------------------

void GlWorldPass::Draw(const CameraView& cameraView, const GlEnvironment& env, GLuint textureSampler) {
    // These pointers are borrowed from the caller for the length of the pass; they are set anew on
    // each call.
    view = &cameraView;
    environment = &env;
    sampler = textureSampler;
    // A new serial makes each program upload its camera and light values again on first use in
    // this pass.
    ++passSerial;
    // Forgotten between passes because a material may have been edited since, which comparing its
    // address would not show.
    bound = {};
    Collect(cameraView);
    BuildBatches();
    if (batches.empty()) return;
    Upload();
    for (const Batch& b : batches) DrawBatch(b);
}

// Makes the program current and, once per pass, sets its camera, light and fog uniforms. The
// program must be made current first, since glUniform calls write to the current one.
void GlWorldPass::UseProgram(GlProgramKind kind) {
    GlProgram& p = shaders.Get(kind);
    state.UseProgram(p.id());
    if (p.passSerial == passSerial) return;
    p.passSerial = passSerial;
    const GlProgram::Locations& l = p.locations();
    const glm::mat4 viewProj = view->projection * view->view;
    glUniformMatrix4fv(l.viewProj, 1, GL_FALSE, glm::value_ptr(viewProj));
    glUniformMatrix4fv(l.view, 1, GL_FALSE, glm::value_ptr(view->view));
    glUniformMatrix4fv(l.proj, 1, GL_FALSE, glm::value_ptr(view->projection));
    glUniform3fv(l.lightDir, 1, glm::value_ptr(environment->lightDirection));
    glUniform3fv(l.lightColor, 1, glm::value_ptr(environment->lightColor));
    glUniform3fv(l.ambient, 1, glm::value_ptr(environment->ambient));
    glUniform1i(l.fogMode, environment->fogMode);
    glUniform4fv(l.fogColor, 1, glm::value_ptr(environment->fogColor));
    glUniform3fv(l.fogParams, 1, glm::value_ptr(environment->fogParams));
}

// An asset image takes precedence over a run-time texture. With neither, white is bound, so that a
// shader multiplying by the texture keeps its colour.
void GlWorldPass::BindTexture(const GlProgram::MaterialUniform& u, const Material& m) {
    const MaterialTexture* t = m.GetTexture(u.name);
    GlTexture texture = textures.White();
    if (t && !t->asset.empty())
        texture = textures.Asset(t->asset.path);
    else if (t && t->texture.IsValid())
        texture = textures.Runtime(t->texture);
    state.BindTexture(u.textureUnit, texture.id, sampler);
}

// Expects the program to be in use already, as DrawBatch arranges through UseProgram.
void GlWorldPass::BindMaterial(GlProgram& program, const Batch& b) {
    // Texture units are shared by every program, so they are bound for each batch (the state cache
    // drops repeats); uniforms belong to the program and are set only when its material changes.
    for (const GlProgram::MaterialUniform& u : program.materialUniforms())
        if (u.type == GL_SAMPLER_2D) BindTexture(u, *b.material);
    // Sprites use the sprite program whatever their look names, so this choice has to match the
    // one in DrawBatch; otherwise the remembered material would belong to another program.
    const GlProgramKind kind = b.mesh ? b.look->program : GlProgramKind::Sprite;
    Bound& slot = bound[static_cast<size_t>(kind)];
    // Look and roundness are compared as well as the material, because they feed uniforms of their
    // own: the same material may serve round particles and then a line.
    if (slot.material == b.material && slot.look == b.look && slot.round == b.round) return;
    slot = {b.material, b.look, b.round};
    const GlProgram::Locations& l = program.locations();
    glUniform1f(l.lit, b.look->lit ? 1.0f : 0.0f);
    glUniform1f(l.additive, b.look->blend == GlBlend::Additive ? 1.0f : 0.0f);
    glUniform1f(l.round, b.round ? 1.0f : 0.0f);
    for (const GlProgram::MaterialUniform& u : program.materialUniforms())
        for (const UniformSetter& s : kSetters)
            if (s.type == u.type) s.set(u, *b.material);
}

// Draws one batch. The program comes before its uniforms, and the vertex array before the instance
// pointers; batches whose program has no GL id are left out.
void GlWorldPass::DrawBatch(const Batch& b) {
    const bool sprite = b.mesh == nullptr;
    const GlProgramKind kind = sprite ? GlProgramKind::Sprite : b.look->program;
    if (!shaders.Get(kind).id()) return;  // did not compile (reported once)
    UseProgram(kind);
    BindMaterial(shaders.Get(kind), b);
    // Particles and lines always blend; a material meant for solid meshes blends them by alpha.
    const GlBlend blend = sprite && b.look->blend == GlBlend::Opaque ? GlBlend::Alpha : b.look->blend;
    state.SetBlend(blend);
    state.SetDepth(true, blend == GlBlend::Opaque);
    // Sprites and billboards are drawn without culling; for other meshes the mirrored flag
    // accounts for reversed winding.
    state.SetCull(!sprite && kind != GlProgramKind::Billboard, b.mirrored);
    if (sprite) {
        state.BindVertexArray(spriteVao);
        // For sprites, first and count are in vertices; in the mesh branch they are in instances.
        glDrawArrays(GL_TRIANGLES, static_cast<GLint>(b.first), static_cast<GLsizei>(b.count));
    } else {
        state.BindVertexArray(b.mesh->vao);
        // This instanced call has no parameter for a first instance, so the instance attributes
        // are moved to the batch's start instead. They belong to the bound vertex array, which is
        // why the mesh's array is bound first.
        meshes.PointInstances(b.first);
        glDrawElementsInstanced(GL_TRIANGLES, b.mesh->indexCount, GL_UNSIGNED_INT, nullptr,
                                static_cast<GLsizei>(b.count));
    }
    state.CountDraw();
}

}  // namespace eng
