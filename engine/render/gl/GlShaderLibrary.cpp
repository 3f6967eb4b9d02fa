/*
 * Holds the GLSL text as raw-string pieces and compiles a program from them on first demand. Build
 * joins the shared fog, light and pattern functions in front of a main(), picks the row for the
 * requested kind and hands both stages to that kind's slot. The slot remembers that a compile was
 * tried, so Get can be called for each draw without compiling or logging again. Init has to come
 * before the first build, because the dialect is read there, and replaced sources count only if
 * they are set before the slot is tried or after Free has cleared it.
 */
#include "engine/render/gl/GlShaderLibrary.h"

#include <algorithm>

#include "engine/log/Log.h"

namespace eng {
namespace {

// Naming: "u_" uniforms are the renderer's (camera, light, fog); "_" uniforms are material
// properties, bound by name from the material (GlProgram::MaterialUniform). A material without the
// property gets the neutral value (colours white, floats 0, matrices identity, no texture: white).

// ---- Shared pieces -------------------------------------------------------------------------------

constexpr const char* kFog = R"(
uniform int u_fogMode;      // 0 off, 1 linear, 2 exponential, 3 exponential squared
uniform vec4 u_fogColor;
uniform vec3 u_fogParams;   // density, linear start, linear end (metres)
uniform float u_additive;   // additive blending fades to nothing instead of to the fog colour

vec4 ApplyFog(vec4 c, float depth) {
    if (u_fogMode == 0) return c;
    float f;
    if (u_fogMode == 1) {
        f = (u_fogParams.z - depth) / max(u_fogParams.z - u_fogParams.y, 1e-4);
    } else if (u_fogMode == 2) {
        f = exp(-u_fogParams.x * depth);
    } else {
        float e = u_fogParams.x * depth;
        f = exp(-e * e);
    }
    f = clamp(f, 0.0, 1.0);
    if (u_additive > 0.5) return vec4(c.rgb * f, c.a);
    return vec4(mix(u_fogColor.rgb, c.rgb, f), c.a);
}
)";

// One directional light plus ambient, without a specular term. The normal is normalised per
// fragment because interpolation shortens it; u_lightDir is used as it comes, so it must already
// have unit length. A surface turned away from the light has its dot product held at 0 and keeps
// the ambient part alone. With ambient 0.2, light 1.0 and a normal 60 degrees off the light, the
// factor is 0.2 + 1.0 * 0.5 = 0.7.
constexpr const char* kLight = R"(
uniform float u_lit;
uniform vec3 u_lightDir;    // world space, towards the light
uniform vec3 u_lightColor;  // colour times intensity; black without a directional light
uniform vec3 u_ambient;

vec3 Light(vec3 albedo, vec3 normal) {
    if (u_lit < 0.5) return albedo;
    float ndl = max(dot(normalize(normal), u_lightDir), 0.0);
    return albedo * (u_ambient + u_lightColor * ndl);
}
)";

// Put in front of the mesh and billboard vertex mains, so mesh, billboard and water share one
// vertex layout. The locations repeat the numbers in GlAttrib and have to change together with
// them: a mat4 takes four locations (3..6) and the normal matrix three (7..9). The outputs pair
// with the fragment stages' inputs by name and type, so renaming one side alone breaks the link
// step.
constexpr const char* kMeshInputs = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec3 a_normal;
layout(location = 2) in vec2 a_uv;
layout(location = 3) in vec4 i_model0;
layout(location = 4) in vec4 i_model1;
layout(location = 5) in vec4 i_model2;
layout(location = 6) in vec4 i_model3;
layout(location = 7) in vec3 i_normal0;
layout(location = 8) in vec3 i_normal1;
layout(location = 9) in vec3 i_normal2;

uniform mat4 u_viewProj;
uniform mat4 u_view;
uniform mat4 u_proj;
uniform vec4 _MainTex_ST;

out vec3 v_normal;
out vec2 v_uv;
out vec3 v_world;
out float v_depth;
)";

// ---- Meshes ---------------------------------------------------------------------------------------

constexpr const char* kMeshVertex = R"(
void main() {
    mat4 model = mat4(i_model0, i_model1, i_model2, i_model3);
    vec4 world = model * vec4(a_position, 1.0);
    v_world = world.xyz;
    v_normal = mat3(i_normal0, i_normal1, i_normal2) * a_normal;
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_depth = (u_view * world).z;
    gl_Position = u_viewProj * world;
}
)";

// The mesh faces the camera: its x and y axes are laid along the view's, scaled by the object's
// scale; the object's rotation is not used.
constexpr const char* kBillboardVertex = R"(
void main() {
    vec2 scale = vec2(length(i_model0.xyz), length(i_model1.xyz));
    vec4 centre = u_view * vec4(i_model3.xyz, 1.0);
    vec4 viewPos = centre + vec4(a_position.xy * scale, 0.0, 0.0);
    v_world = i_model3.xyz;
    v_normal = vec3(0.0, 0.0, -1.0);
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_depth = viewPos.z;
    gl_Position = u_proj * viewPos;
}
)";

// Surface patterns drawn in world space, so that a floor or a wall of one flat colour still shows
// its size, distance and slope: _Pattern 0 none, 1 tiles (a 1 m grid of slabs), 2 noise (earth,
// sand), 3 bricks, 4 planks, 5 panels (ribbed sheet metal); _PatternScale sizes it (0 means 1).
constexpr const char* kPattern = R"(
uniform float _Pattern;
uniform float _PatternScale;

float Hash(vec2 p) { return fract(sin(dot(p, vec2(127.1, 311.7))) * 43758.5453); }

float Noise(vec2 p) {
    vec2 i = floor(p);
    vec2 f = fract(p);
    vec2 u = f * f * (3.0 - 2.0 * f);
    return mix(mix(Hash(i), Hash(i + vec2(1.0, 0.0)), u.x), mix(Hash(i + vec2(0.0, 1.0)), Hash(i + vec2(1.0, 1.0)), u.x), u.y);
}

// 1 inside a cell, falling to 0 on lines of `width` (in cell units) at whole coordinates.
float Lines(vec2 p, float width) {
    vec2 d = abs(fract(p) - 0.5);
    vec2 fw = max(fwidth(p), vec2(1e-4));
    vec2 edge = smoothstep(vec2(0.5) - width - fw, vec2(0.5) - width, d);
    return 1.0 - max(edge.x, edge.y);
}

float Pattern(vec3 world, vec3 normal) {
    int kind = int(_Pattern + 0.5);
    if (kind == 0) return 1.0;
    vec3 n = abs(normalize(normal));
    float scale = _PatternScale > 0.0 ? _PatternScale : 1.0;
    // The plane the surface lies in: floors x-z, walls along x or z; v runs up on walls.
    vec2 p = (n.y >= n.x && n.y >= n.z) ? world.xz : (n.x >= n.z ? world.zy : world.xy);
    p /= scale;
    float grain = Noise(p * 9.0) * 0.5 + Noise(p * 31.0) * 0.5;
    if (kind == 1) {
        vec2 cell = floor(p);
        return (0.88 + 0.12 * Hash(cell)) * mix(0.72, 1.0, Lines(p, 0.02)) * (0.94 + 0.08 * grain);
    }
    if (kind == 2) return 0.78 + 0.22 * Noise(p * 2.0) * 0.6 + 0.22 * grain * 0.8;
    if (kind == 3) {
        vec2 b = vec2(p.x * 4.0, p.y * 8.0);
        b.x += 0.5 * mod(floor(b.y), 2.0);
        return (0.85 + 0.15 * Hash(floor(b))) * mix(0.65, 1.0, Lines(b, 0.06)) * (0.95 + 0.06 * grain);
    }
    if (kind == 4) {
        vec2 b = vec2(p.x * 0.5, p.y * 6.0);
        b.x += 0.37 * floor(b.y);
        return (0.82 + 0.18 * Hash(floor(b))) * mix(0.7, 1.0, Lines(b, 0.03)) * (0.9 + 0.12 * Noise(vec2(b.x * 30.0, b.y)));
    }
    float ribs = 0.88 + 0.12 * sin(p.x * 6.2831 * 6.0);
    return ribs * mix(0.8, 1.0, Lines(vec2(p.x * 0.5, p.y * 0.5), 0.01)) * (0.96 + 0.05 * grain);
}
)";

// Serves both the mesh and the billboard program. The pattern and the light scale only the colour,
// so alpha stays texture times _Color times _TintColor, and fog comes last so that it covers the
// finished surface. Behind the billboard vertex stage v_world is the object's centre at each
// corner, so there the pattern gives one even shade over the whole quad.
constexpr const char* kMeshFragment = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec3 v_world;
in float v_depth;
layout(location = 0) out vec4 fragColor;

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _TintColor;

void main() {
    vec4 c = texture(_MainTex, v_uv) * _Color * _TintColor;
    c.rgb *= Pattern(v_world, v_normal);
    fragColor = ApplyFog(vec4(Light(c.rgb, v_normal), c.a), v_depth);
}
)";

// Water: the colour modulated by the texture sampled twice at the scrolling wave coordinates of the
// world x-z position (_WaveMatrix, _WaveMatrix2 are written by the water component each frame).
constexpr const char* kWaterFragment = R"(
in vec3 v_normal;
in vec2 v_uv;
in vec3 v_world;
in float v_depth;
layout(location = 0) out vec4 fragColor;

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform mat4 _WaveMatrix;
uniform mat4 _WaveMatrix2;

void main() {
    vec4 p = vec4(v_world.x, v_world.z, 0.0, 1.0);
    vec2 uv0 = (_WaveMatrix * p).xy;
    vec2 uv1 = (_WaveMatrix2 * p).xy;
    vec4 waves = (texture(_MainTex, uv0) + texture(_MainTex, uv1)) * 0.5;
    vec4 c = _Color * waves;
    fragColor = ApplyFog(vec4(Light(c.rgb, v_normal), c.a), v_depth);
}
)";

// ---- Particles and lines (world-space vertices built on the CPU each frame) -----------------------

constexpr const char* kSpriteVertex = R"(
layout(location = 0) in vec3 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;

uniform mat4 u_viewProj;
uniform mat4 u_view;
uniform vec4 _MainTex_ST;

out vec2 v_uv;
out vec2 v_corner;
out vec4 v_color;
out float v_depth;

void main() {
    v_uv = a_uv * _MainTex_ST.xy + _MainTex_ST.zw;
    v_corner = a_uv;
    v_color = a_color;
    v_depth = (u_view * vec4(a_position, 1.0)).z;
    gl_Position = u_viewProj * vec4(a_position, 1.0);
}
)";

// The round mask uses v_corner, the raw quad coordinate, and not v_uv, which _MainTex_ST may have
// scaled or shifted. It maps 0..1 to -1..1, so the length is 0 in the centre, 1 at the middle of
// an edge and about 1.41 in a corner. At (0.9, 0.5) the length is 0.8, halfway between 0.6 and
// 1.0, and alpha is halved; from 1.0 outwards it is 0.
constexpr const char* kSpriteFragment = R"(
in vec2 v_uv;
in vec2 v_corner;
in vec4 v_color;
in float v_depth;
layout(location = 0) out vec4 fragColor;

uniform sampler2D _MainTex;
uniform vec4 _Color;
uniform vec4 _TintColor;
uniform float u_round;  // untextured particles are soft round dots rather than squares

void main() {
    vec4 c = texture(_MainTex, v_uv) * v_color * _Color * _TintColor;
    if (u_round > 0.5) c.a *= 1.0 - smoothstep(0.6, 1.0, length(v_corner * 2.0 - 1.0));
    fragColor = ApplyFog(c, v_depth);
}
)";

// ---- The 2D path: pixels from the bottom-left corner ----------------------------------------------

constexpr const char* kUiVertex = R"(
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;

uniform vec2 u_screen;

out vec2 v_uv;
out vec4 v_color;

void main() {
    v_uv = a_uv;
    v_color = a_color;
    gl_Position = vec4(a_position / u_screen * 2.0 - 1.0, 0.0, 1.0);
}
)";

// Has no fog, light or material uniforms: the result is the texel times the vertex colour. A plain
// coloured rectangle therefore needs a white texture bound, which leaves the vertex colour
// unchanged.
constexpr const char* kUiFragment = R"(
in vec2 v_uv;
in vec4 v_color;
layout(location = 0) out vec4 fragColor;

uniform sampler2D u_texture;

void main() { fragColor = texture(u_texture, v_uv) * v_color; }
)";

// One row of the table in Build. The stages are owned strings because they are joined from several
// pieces at run time, while the name is a literal.
struct Source {
    const char* name;
    std::string vertex;
    std::string fragment;
};

}  // namespace

// Replaced sources stay in their slots, so a program built again after this uses them and not the
// built-in text.
void GlShaderLibrary::Free() {
    for (Slot& slot : slots) {
        slot.program.Free();
        // With the flag left set, Build would never reach its compile step again.
        slot.tried = false;
    }
}

// Only stores the dialect. Programs built earlier keep the one they were compiled with.
void GlShaderLibrary::Init(bool useGles) { gles = useGles; }

// `kind` indexes the slots unchecked, so it must be a real program and not Count.
bool GlShaderLibrary::Build(GlProgramKind kind, std::string& error) {
    Slot& slot = slots[static_cast<size_t>(kind)];
    // A repeated call answers from the slot. After a failure it gives this short message; the
    // compiler's own text is in `error` only on the call that compiled.
    if (slot.tried) {
        if (slot.program.id()) return true;
        error = "shader \"" + slot.program.name() + "\" did not compile before";
        return false;
    }
    // Set before compiling, so that a failure counts as tried too. Otherwise Get would compile and
    // log a broken program again on each draw.
    slot.tried = true;
    // GLSL needs a function declared before its use, so the shared pieces go in front of the main
    // that calls them. None of the pieces carries a #version line; the dialect travels separately
    // as `gles`.
    const std::string fogAndLight = std::string(kFog) + kLight;
    // Indexed by GlProgramKind.
    const Source sources[] = {
        {"mesh", std::string(kMeshInputs) + kMeshVertex, fogAndLight + kPattern + kMeshFragment},
        {"billboard", std::string(kMeshInputs) + kBillboardVertex, fogAndLight + kPattern + kMeshFragment},
        {"water", std::string(kMeshInputs) + kMeshVertex, fogAndLight + kWaterFragment},
        {"sprite", kSpriteVertex, std::string(kFog) + kSpriteFragment},
        {"ui", kUiVertex, kUiFragment},
    };
    // Catches a program added to the enum without a row here, or the reverse. It can't catch a
    // wrong order: two swapped rows still compile and give each kind the other's program.
    static_assert(sizeof(sources) / sizeof(sources[0]) == static_cast<size_t>(GlProgramKind::Count));
    const Source& source = sources[static_cast<size_t>(kind)];
    // Each stage is chosen on its own, so a slot with only its fragment text replaced still gets
    // the built-in vertex stage. The references point into the slot or the local table, and both
    // outlive the Build call below.
    const std::string& vertex = slot.vertex.empty() ? source.vertex : slot.vertex;
    const std::string& fragment = slot.fragment.empty() ? source.fragment : slot.fragment;
    return slot.program.Build(source.name, vertex, fragment, gles, error);
}

// The reference points into the fixed slot array, so it stays valid as long as the library does,
// also across Free. Callers have to check the id, since a failed program is returned like a good
// one. If Build was called directly and failed, nothing is logged here, because the slot is
// already marked as tried.
GlProgram& GlShaderLibrary::Get(GlProgramKind kind) {
    Slot& slot = slots[static_cast<size_t>(kind)];
    if (!slot.tried) {
        std::string error;
        if (!Build(kind, error)) LogError("render: " + error + "; what it draws is skipped");
    }
    return slot.program;
}

// Counted from the ids on each call, so failed programs are left out and there is no separate
// counter to keep in step.
int GlShaderLibrary::builtCount() const {
    return static_cast<int>(
        std::count_if(slots.begin(), slots.end(), [](const Slot& slot) { return slot.program.id() != 0; }));
}

// Doesn't touch `tried`: on a slot that was already built the new text waits until Free has run.
// An empty string selects the built-in source for that stage.
void GlShaderLibrary::SetSource(GlProgramKind kind, std::string vertex, std::string fragment) {
    Slot& slot = slots[static_cast<size_t>(kind)];
    slot.vertex = std::move(vertex);
    slot.fragment = std::move(fragment);
}

}  // namespace eng
