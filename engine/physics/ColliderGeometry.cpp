// Rays, nearest points, volumes and size checks of box, sphere and capsule colliders.

#include "engine/physics/ColliderGeometry.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

namespace eng::physics {
namespace {

// Nearest point of each shape in its own local frame.
glm::vec3 LocalClosest(const BoxShape& box, const glm::vec3& p) {
    // Clamping each axis on its own gives the nearest point of the box; a point inside comes back
    // unchanged.
    return glm::clamp(p, -box.halfExtents, box.halfExtents);
}

glm::vec3 LocalClosest(const SphereShape& sphere, const glm::vec3& p) {
    const float length = glm::length(p);
    // A point inside is its own nearest point. Taking that branch first also keeps the centre, at
    // length 0, out of the division.
    return length <= sphere.radius ? p : p * (sphere.radius / length);
}

glm::vec3 LocalClosest(const CapsuleShape& capsule, const glm::vec3& p) {
    const float half = CapsuleHalfSegment(capsule);
    // The nearest point of the inner segment turns the rest into the sphere case. For height 2 and
    // radius 0.5 the segment ends at 0.5, so (0, 3, 0) maps to 0.5 + 0.5 = 1, the top of the cap.
    const glm::vec3 axisPoint{0.0f, std::clamp(p.y, -half, half), 0.0f};
    const glm::vec3 offset = p - axisPoint;
    const float length = glm::length(offset);
    return length <= capsule.radius ? p : axisPoint + offset * (capsule.radius / length);
}

// A mesh gives its local origin whatever the point, so ShapeClosestPoint returns the mesh's own
// position.
glm::vec3 LocalClosest(const MeshShape&, const glm::vec3&) { return glm::vec3{0.0f}; }

// Whether a point lies inside a capsule.
bool InsideCapsule(const CapsuleShape& capsule, const glm::vec3& p) {
    const float half = CapsuleHalfSegment(capsule);
    const glm::vec3 axisPoint{0.0f, std::clamp(p.y, -half, half), 0.0f};
    return glm::length(p - axisPoint) < capsule.radius;
}

// Undoes the placement in reverse order: the offset comes off first, then the rotation.
glm::vec3 ToLocal(const PlacedShape& placed, const glm::vec3& point) {
    return glm::inverse(placed.rotation) * (point - placed.position);
}

// ---- Rays in each shape's local frame (the direction is unit length) ----

using LocalHit = std::optional<ShapeRayHit>;

// Solves the ray-sphere quadratic, whose leading term is 1 because d is unit length. From (0, 0,
// -3) along +z at a unit ball in the origin, b is -3, c is 8 and disc is 1, so t is 2 and the
// normal is (0, 0, -1).
LocalHit RayBall(const glm::vec3& center, float radius, const glm::vec3& o, const glm::vec3& d) {
    const glm::vec3 rel = o - center;
    const float b = glm::dot(rel, d);
    const float c = glm::dot(rel, rel) - radius * radius;
    const float disc = b * b - c;
    // c is zero on the surface, so a ray that starts exactly there counts as starting inside.
    if (c <= 0.0f || disc < 0.0f) return std::nullopt;  // starts inside, or misses
    const float t = -b - std::sqrt(disc);
    // A negative distance means the ball lies behind the origin.
    if (t < 0.0f) return std::nullopt;
    return ShapeRayHit{t, (rel + d * t) / radius};
}

// Treats the box as three pairs of planes: the ray is inside from its latest entry to its earliest
// exit. With half extents of 1, a ray from (-3, 0.5, 0) along +x enters at 2, exits at 4 and gets
// the normal (-1, 0, 0).
LocalHit LocalRay(const BoxShape& box, const glm::vec3& o, const glm::vec3& d) {
    float enter = -INFINITY;
    float exit = INFINITY;
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of planes would divide by almost zero. It misses if it
        // starts outside them; otherwise this axis sets no limit.
        if (std::abs(d[i]) < 1.0e-12f) {
            if (std::abs(o[i]) > box.halfExtents[i]) return std::nullopt;
            continue;
        }
        const float t1 = (-box.halfExtents[i] - o[i]) / d[i];
        const float t2 = (box.halfExtents[i] - o[i]) / d[i];
        const float entry = std::min(t1, t2);
        if (entry > enter) {
            enter = entry;
            // The axis entered last is the face the ray hits, so it decides the normal.
            axis = i;
        }
        exit = std::min(exit, std::max(t1, t2));
    }
    // A negative entry also covers a box that lies wholly behind the origin.
    if (axis < 0 || enter > exit || enter < 0.0f) return std::nullopt;  // misses, or starts inside
    glm::vec3 normal{0.0f};
    // The normal points against the ray's travel on that axis.
    normal[axis] = d[axis] > 0.0f ? -1.0f : 1.0f;
    return ShapeRayHit{enter, normal};
}

LocalHit LocalRay(const SphereShape& sphere, const glm::vec3& o, const glm::vec3& d) {
    return RayBall(glm::vec3{0.0f}, sphere.radius, o, d);
}

// A capsule is the union of its two end balls and the side of the cylinder between them; a ray from outside
// first enters it where it first enters one of those.
LocalHit LocalRay(const CapsuleShape& capsule, const glm::vec3& o, const glm::vec3& d) {
    // Needed before the parts are tried: a ray starting in the cylinder but outside an end ball
    // would otherwise report that ball's surface, which lies inside the capsule.
    if (InsideCapsule(capsule, o)) return std::nullopt;
    const float half = CapsuleHalfSegment(capsule);
    const float r = capsule.radius;
    LocalHit best;
    const auto keep = [&best](const LocalHit& hit) {
        if (hit && (!best || hit->distance < best->distance)) best = hit;
    };
    keep(RayBall({0.0f, half, 0.0f}, r, o, d));
    keep(RayBall({0.0f, -half, 0.0f}, r, o, d));
    // The side is solved in x and z only, as a circle of radius r. The direction's horizontal part
    // is usually shorter than 1, so a stays in the quadratic.
    const float a = d.x * d.x + d.z * d.z;
    const float b = o.x * d.x + o.z * d.z;
    const float c = o.x * o.x + o.z * o.z - r * r;
    const float disc = b * b - a * c;
    // A ray along the axis has a near zero and cannot enter through the side; the end balls alone
    // decide it.
    if (a > 1.0e-12f && disc >= 0.0f) {
        const float t = (-b - std::sqrt(disc)) / a;
        const glm::vec3 p = o + d * t;
        // The quadratic describes an endless cylinder, so hits beyond the segment are dropped;
        // there the end balls form the surface.
        if (t >= 0.0f && std::abs(p.y) <= half) keep(ShapeRayHit{t, glm::vec3(p.x, 0.0f, p.z) / r});
    }
    return best;
}

// Through this overload RayShape reports a miss for every mesh.
LocalHit LocalRay(const MeshShape&, const glm::vec3&, const glm::vec3&) { return std::nullopt; }

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

std::string Text(const glm::vec3& v) {
    return "(" + std::to_string(v.x) + ", " + std::to_string(v.y) + ", " + std::to_string(v.z) + ")";
}

bool Positive(float value) { return std::isfinite(value) && value > 0.0f; }

std::optional<std::string> Problem(const BoxShape& box) {
    if (Finite(box.halfExtents) && box.halfExtents.x > 0.0f && box.halfExtents.y > 0.0f &&
        box.halfExtents.z > 0.0f) {
        return std::nullopt;
    }
    return "box half extents " + Text(box.halfExtents) + " must all be positive";
}

std::optional<std::string> Problem(const SphereShape& sphere) {
    if (Positive(sphere.radius)) return std::nullopt;
    return "sphere radius " + std::to_string(sphere.radius) + " must be positive";
}

std::optional<std::string> Problem(const CapsuleShape& capsule) {
    if (Positive(capsule.radius) && std::isfinite(capsule.height) && capsule.height >= 0.0f)
        return std::nullopt;
    return "capsule radius " + std::to_string(capsule.radius) + " and height " +
           std::to_string(capsule.height) + ": expected a positive radius and a height of 0 or more";
}

std::optional<std::string> Problem(const MeshShape& meshShape) {
    // The checks run from cheap to costly and stop at the first problem, so the message names one
    // fault only. The index count is tested before the values.
    if (!meshShape.mesh) return "mesh collider without a mesh";
    const TriangleMesh& mesh = *meshShape.mesh;
    if (mesh.indices.empty()) return "mesh has no triangles";
    if (mesh.indices.size() % 3 != 0) {
        return "mesh has " + std::to_string(mesh.indices.size()) + " indices: expected a multiple of 3";
    }
    for (size_t i = 0; i < mesh.indices.size(); ++i) {
        // An index equal to the vertex count is already out of range, as indices start at 0.
        if (mesh.indices[i] >= mesh.vertices.size()) {
            return "mesh index " + std::to_string(mesh.indices[i]) + " at position " + std::to_string(i) +
                   " is beyond its " + std::to_string(mesh.vertices.size()) + " vertices";
        }
    }
    for (size_t i = 0; i < mesh.vertices.size(); ++i) {
        if (!Finite(mesh.vertices[i])) return "mesh vertex " + std::to_string(i) + " is not a finite point";
    }
    return std::nullopt;
}

}  // namespace

std::optional<ShapeRayHit> RayShape(const PlacedShape& placed, const glm::vec3& origin,
                                    const glm::vec3& direction, float maxDistance) {
    // Moves the ray into the shape's frame. Rotating and shifting keep lengths, so a unit
    // direction stays unit and the hit distance needs no conversion; only the normal is turned
    // back to world space.
    const glm::quat toLocal = glm::inverse(placed.rotation);
    const glm::vec3 o = toLocal * (origin - placed.position);
    const glm::vec3 d = toLocal * direction;
    auto hit = std::visit([&](const auto& shape) { return LocalRay(shape, o, d); }, *placed.shape);
    // A hit exactly at maxDistance still counts.
    if (!hit || hit->distance > maxDistance) return std::nullopt;
    hit->normal = placed.rotation * hit->normal;
    return hit;
}

std::optional<std::string> ShapeProblem(const ColliderShape& shape) {
    return std::visit([](const auto& s) { return Problem(s); }, shape);
}

float CapsuleHalfSegment(const CapsuleShape& capsule) {
    // A height below two radii would give a negative segment; clamped to 0, the capsule acts as a
    // ball. Height 2 and radius 0.5 give 0.5, height 0.8 gives 0.
    return std::max(0.0f, 0.5f * capsule.height - capsule.radius);
}

glm::vec3 ShapeClosestPoint(const PlacedShape& placed, const glm::vec3& point) {
    const glm::vec3 local = ToLocal(placed, point);
    const glm::vec3 nearest =
        std::visit([&](const auto& shape) { return LocalClosest(shape, local); }, *placed.shape);
    return placed.position + placed.rotation * nearest;
}

float ShapeVolume(const ColliderShape& shape) {
    struct Volume {
        float operator()(const BoxShape& box) const {
            return 8.0f * box.halfExtents.x * box.halfExtents.y * box.halfExtents.z;
        }
        float operator()(const SphereShape& sphere) const { return Ball(sphere.radius); }
        float operator()(const CapsuleShape& capsule) const {
            const float r = capsule.radius;
            // The two caps make one ball, and the cylinder between them is twice the half segment
            // long. Radius 0.5 and height 2 give about 0.524 + 0.785 = 1.309.
            return Ball(r) + glm::pi<float>() * r * r * 2.0f * CapsuleHalfSegment(capsule);
        }
        // Callers get 0 for a mesh, so a division by the volume must handle that case.
        float operator()(const MeshShape&) const { return 0.0f; }
        static float Ball(float r) { return 4.0f / 3.0f * glm::pi<float>() * r * r * r; }
    };
    return std::visit(Volume{}, shape);
}

}  // namespace eng::physics
