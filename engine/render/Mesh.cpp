/*
 * Generates primitive meshes and answers simple questions about them. CreatePrimitive cleans the
 * size, picks a build function by type and lets it fill a MeshBuilder, whose finished mesh is
 * moved out. The build functions describe shapes as flat faces, discs, grids or a profile turned
 * about Y, and all their triangles pass through MeshBuilder::Triangle, which settles the winding.
 * Positions, normals and texture coordinates are parallel lists, kept equal in length by Vertex
 * and SetUV.
 */
#include "engine/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>
#include <string>

#include "engine/log/Log.h"

namespace eng {

namespace {
// Enough facets to look round on a phone screen without costing much.
constexpr int kSegments = 24;
// Steps from pole to pole on a sphere; each hemisphere of a capsule takes half of them.
constexpr int kRings = 16;
constexpr int kPlaneCells = 10;

// One point of the outline that Lathe turns about the Y axis; each becomes a ring of vertices.
struct ProfilePoint {
    float radius;
    float height;
    glm::vec2 normal;  // (outward along the radius, up)
    float v;           // texture coordinate along the profile
};

// NaN and infinity fail isfinite and negatives fail the comparison, so all become 0. The shape
// then collapses along that axis and keeps its vertices, but its flattened triangles are dropped.
float Sane(float v) { return std::isfinite(v) && v > 0.0f ? v : 0.0f; }

// Names are matched exactly, in lower case. PrimitiveNames repeats them by hand for error lines,
// so the two must be changed together.
constexpr struct {
    const char* name;
    PrimitiveType type;
} kPrimitiveNames[] = {{"box", PrimitiveType::Box},         {"sphere", PrimitiveType::Sphere},
                       {"capsule", PrimitiveType::Capsule}, {"cylinder", PrimitiveType::Cylinder},
                       {"plane", PrimitiveType::Plane},     {"quad", PrimitiveType::Quad}};
}  // namespace

/// Builds the primitives; every triangle is wound outwards from its vertices' normals.
class MeshBuilder {
public:
    // Appends to all three lists at once, so one index serves position, normal and texture
    // coordinate.
    uint32_t Vertex(const glm::vec3& p, const glm::vec3& n, const glm::vec2& uv) {
        mesh.positions.push_back(p);
        mesh.normalList.push_back(n);
        mesh.uvList.push_back(uv);
        return static_cast<uint32_t>(mesh.positions.size() - 1);
    }

    /// Adds the triangle facing the way its normals point; a degenerate one (at a pole) is dropped.
    void Triangle(uint32_t a, uint32_t b, uint32_t c) {
        const auto& p = mesh.positions;
        const glm::vec3 face = glm::cross(p[b] - p[a], p[c] - p[a]);
        // The cross product is twice the triangle's area, so this drops areas below about 5e-8.
        // The limit is absolute: a box with 0.0001 sides gets no triangles, as its cross products
        // are 1e-8 long.
        if (glm::dot(face, face) < 1e-14f) return;
        const glm::vec3 outward = mesh.normalList[a] + mesh.normalList[b] + mesh.normalList[c];
        // Callers may list corners in either direction; the normals decide. On a cylinder's side,
        // Lathe's order gives a face vector pointing inwards, and the swap turns it out.
        if (glm::dot(face, outward) < 0.0f) std::swap(b, c);
        mesh.indices.insert(mesh.indices.end(), {a, b, c});
    }

    // The corners must go round the edge in order, because the split runs along a-c; a crossed
    // order would give overlapping triangles.
    void Quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
        Triangle(a, b, c);
        Triangle(a, c, d);
    }

    /// One flat rectangle: centre, two half-axes and its normal.
    void Face(const glm::vec3& centre, const glm::vec3& halfU, const glm::vec3& halfV,
              const glm::vec3& normal) {
        // Four vertices of its own, even where faces meet, keep the normals flat and the edges
        // hard. Texture u grows along halfU and v along halfV.
        const uint32_t a = Vertex(centre - halfU - halfV, normal, {0, 0});
        const uint32_t b = Vertex(centre + halfU - halfV, normal, {1, 0});
        const uint32_t c = Vertex(centre + halfU + halfV, normal, {1, 1});
        const uint32_t d = Vertex(centre - halfU + halfV, normal, {0, 1});
        Quad(a, b, c, d);
    }

    /// A surface of revolution about Y through the profile points, bottom to top.
    void Lathe(const std::vector<ProfilePoint>& profile) {
        // 24 segments make 25 vertices per ring: the last lies on the first but has u = 1 instead
        // of 0. With a shared vertex the final segment would run the whole texture backwards.
        const uint32_t ringSize = kSegments + 1;  // the seam is doubled for its texture coordinates
        // Indices are counted from here because the mesh may already hold vertices from earlier
        // calls.
        const uint32_t first = static_cast<uint32_t>(mesh.positions.size());
        for (const ProfilePoint& pp : profile)
            for (int s = 0; s <= kSegments; ++s) {
                const float angle = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
                const glm::vec3 around(std::cos(angle), 0.0f, std::sin(angle));
                // The profile normal must not be zero, as normalising a zero vector gives NaN.
                const glm::vec3 normal = glm::normalize(around * pp.normal.x + glm::vec3(0, pp.normal.y, 0));
                Vertex(around * pp.radius + glm::vec3(0, pp.height, 0), normal,
                       {static_cast<float>(s) / kSegments, pp.v});
            }
        // Written as r + 1 < size so that an empty profile gives no rows; size() - 1 would wrap
        // round to a huge unsigned number.
        for (uint32_t r = 0; r + 1 < profile.size(); ++r)
            for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s) {
                const uint32_t a = first + r * ringSize + s;
                // The vertex straight above a, one ring later. At a pole a ring shrinks to
                // practically one point, leaving one triangle of each quad with almost no area.
                const uint32_t c = a + ringSize;
                Quad(a, a + 1, c + 1, c);
            }
    }

    /// A flat disc at `height` facing up (`up` true) or down.
    void Disc(float radius, float height, bool up) {
        const glm::vec3 normal(0, up ? 1.0f : -1.0f, 0);
        const uint32_t centre = Vertex({0, height, 0}, normal, {0.5f, 0.5f});
        const uint32_t first = static_cast<uint32_t>(mesh.positions.size());
        for (int s = 0; s <= kSegments; ++s) {
            const float angle = glm::two_pi<float>() * static_cast<float>(s) / kSegments;
            const glm::vec2 c(std::cos(angle), std::sin(angle));
            // Maps the unit circle into the 0..1 texture square, so the picture is cut to a disc:
            // angle 0 gives (1, 0.5), the centre (0.5, 0.5).
            Vertex({c.x * radius, height, c.y * radius}, normal, c * 0.5f + 0.5f);
        }
        for (uint32_t s = 0; s < static_cast<uint32_t>(kSegments); ++s)
            Triangle(centre, first + s, first + s + 1);
    }

    Mesh mesh;
};

namespace {

/// Half-sphere rings from the equator (at `centre`) to a pole; `sign` 1 up, -1 down.
void HemisphereProfile(std::vector<ProfilePoint>& out, float radius, float centre, float sign, float v0,
                       float v1) {
    // Gives 9 points, both ends included. With radius 0.5, centre 0.5, sign 1 and v from 0.5 to 1,
    // i = 4 is at 45 degrees: radius 0.354, height 0.854, v 0.75.
    for (int i = 0; i <= kRings / 2; ++i) {
        const float t = static_cast<float>(i) / (kRings / 2);
        const float phi = t * glm::half_pi<float>() * sign;
        out.push_back({radius * std::cos(phi),
                       centre + radius * std::sin(phi),
                       {std::cos(phi), std::sin(phi)},
                       v0 + (v1 - v0) * t});
    }
}

// Six separate faces, 24 vertices in all. The halfU signs differ between opposite sides so that,
// seen from outside, u runs to the right on each and no picture is mirrored.
void BuildBox(MeshBuilder& b, const glm::vec3& size) {
    const glm::vec3 h = size * 0.5f;
    b.Face({0, 0, h.z}, {-h.x, 0, 0}, {0, h.y, 0}, {0, 0, 1});
    b.Face({0, 0, -h.z}, {h.x, 0, 0}, {0, h.y, 0}, {0, 0, -1});
    b.Face({h.x, 0, 0}, {0, 0, h.z}, {0, h.y, 0}, {1, 0, 0});
    b.Face({-h.x, 0, 0}, {0, 0, -h.z}, {0, h.y, 0}, {-1, 0, 0});
    b.Face({0, h.y, 0}, {h.x, 0, 0}, {0, 0, h.z}, {0, 1, 0});
    b.Face({0, -h.y, 0}, {h.x, 0, 0}, {0, 0, -h.z}, {0, -1, 0});
}

// Only size.x counts. The 17 profile points run from -90 to 90 degrees; i = 8 is the equator, with
// height 0 and v 0.5.
void BuildSphere(MeshBuilder& b, const glm::vec3& size) {
    std::vector<ProfilePoint> profile;
    const float r = size.x * 0.5f;
    for (int i = 0; i <= kRings; ++i) {
        const float phi = -glm::half_pi<float>() + glm::pi<float>() * static_cast<float>(i) / kRings;
        profile.push_back({r * std::cos(phi),
                           r * std::sin(phi),
                           {std::cos(phi), std::sin(phi)},
                           static_cast<float>(i) / kRings});
    }
    b.Lathe(profile);
}

void BuildCapsule(MeshBuilder& b, const glm::vec3& size) {
    const float r = size.x * 0.5f;
    // Size (1, 2) gives r = 0.5 and half = 0.5, so the ends lie at -1 and 1. With height 0.4 the
    // clamp gives half = 0, and the result is a sphere of diameter 1.
    const float half = std::max(size.y * 0.5f - r, 0.0f);  // half the straight part
    std::vector<ProfilePoint> bottom;
    HemisphereProfile(bottom, r, -half, -1.0f, 0.5f, 0.0f);
    // The helper runs from equator to pole, but the profile must climb without a break. Once
    // reversed, the lower half ends at its equator, and the step to the upper equator forms the
    // straight side.
    std::reverse(bottom.begin(), bottom.end());  // pole first
    std::vector<ProfilePoint> profile = bottom;
    HemisphereProfile(profile, r, half, 1.0f, 0.5f, 1.0f);
    b.Lathe(profile);
}

void BuildCylinder(MeshBuilder& b, const glm::vec3& size) {
    const float r = size.x * 0.5f;
    const float h = size.y * 0.5f;
    // The side's normals are level, and the discs bring their own rim vertices with vertical
    // normals, which keeps the rims sharp.
    b.Lathe({{r, -h, {1, 0}, 0.0f}, {r, h, {1, 0}, 1.0f}});
    b.Disc(r, h, true);
    b.Disc(r, -h, false);
}

void BuildPlane(MeshBuilder& b, const glm::vec3& size) {
    // 10 cells need 11 vertices a side, 121 in all. Cells can share them because all normals point
    // up.
    const uint32_t row = kPlaneCells + 1;
    for (int z = 0; z <= kPlaneCells; ++z)
        for (int x = 0; x <= kPlaneCells; ++x) {
            const glm::vec2 t(static_cast<float>(x) / kPlaneCells, static_cast<float>(z) / kPlaneCells);
            b.Vertex({(t.x - 0.5f) * size.x, 0, (t.y - 0.5f) * size.z}, {0, 1, 0}, t);
        }
    for (uint32_t z = 0; z < static_cast<uint32_t>(kPlaneCells); ++z)
        for (uint32_t x = 0; x < static_cast<uint32_t>(kPlaneCells); ++x) {
            // Cell x = 2, z = 1 has a = 1 * 11 + 2 = 13 and the corners 13, 14, 25, 24.
            const uint32_t a = z * row + x;
            b.Quad(a, a + 1, a + row + 1, a + row);
        }
}

// One-sided: the two triangles face -Z, and nothing is built for the back.
void BuildQuad(MeshBuilder& b, const glm::vec3& size) {
    b.Face({0, 0, 0}, {size.x * 0.5f, 0, 0}, {0, size.y * 0.5f, 0}, {0, 0, -1});
}

}  // namespace

Mesh Mesh::CreatePrimitive(PrimitiveType type, const glm::vec3& size) {
    using Build = void (*)(MeshBuilder&, const glm::vec3&);
    // Indexed by the enum's value, so the entries must stay in the order of PrimitiveType and a
    // new type needs its builder in the same place.
    static constexpr Build kBuilders[] = {BuildBox,      BuildSphere, BuildCapsule,
                                          BuildCylinder, BuildPlane,  BuildQuad};
    MeshBuilder b;
    const glm::vec3 clean(Sane(size.x), Sane(size.y), Sane(size.z));
    kBuilders[static_cast<int>(type)](b, clean);
    // The explicit move is needed: a member of a local object is not moved by a plain return, so
    // all the lists would be copied.
    return std::move(b.mesh);
}

std::optional<PrimitiveType> Mesh::ParsePrimitive(std::string_view name) {
    for (const auto& p : kPrimitiveNames)
        if (name == p.name) return p.type;
    return std::nullopt;
}

const char* Mesh::PrimitiveNames() { return "box, sphere, capsule, cylinder, plane, quad"; }

// A refused list leaves the old coordinates and the revision untouched. An accepted one raises the
// revision, even if the values are the same.
bool Mesh::SetUV(std::vector<glm::vec2> coordinates) {
    if (coordinates.size() != positions.size()) {
        LogError("Mesh::SetUV: " + std::to_string(coordinates.size()) + " coordinates for " +
                 std::to_string(positions.size()) + " vertices (expected one per vertex)");
        return false;
    }
    uvList = std::move(coordinates);
    ++changes;
    return true;
}

glm::vec3 Mesh::boundsMin() const {
    if (positions.empty()) return glm::vec3(0.0f);
    // Starts from a real vertex; starting from zero would stretch the box to the origin for a mesh
    // that lies wholly to one side of it.
    glm::vec3 m = positions.front();
    for (const glm::vec3& p : positions) m = glm::min(m, p);
    return m;
}

glm::vec3 Mesh::boundsMax() const {
    if (positions.empty()) return glm::vec3(0.0f);
    glm::vec3 m = positions.front();
    for (const glm::vec3& p : positions) m = glm::max(m, p);
    return m;
}

}  // namespace eng
