#pragma once
// Exact geometry of the primitive collider shapes, independent of any backend: rays (entry only, so a ray
// never hits what it starts in), nearest points (for blasts), volumes (for mass) and size checks.

#include <optional>
#include <string>

#include "engine/physics/PhysicsTypes.h"

namespace eng::physics {

/// A shape placed in the world.
struct PlacedShape {
    const ColliderShape* shape = nullptr;
    glm::vec3 position{0.0f};
    glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
};

/// The point of the shape nearest to `point` (the point itself when inside). A mesh gives its origin.
glm::vec3 ShapeClosestPoint(const PlacedShape& placed, const glm::vec3& point);

/// Where a ray first enters a shape: `distance` along the unit direction and the outward unit normal there.
struct ShapeRayHit {
    float distance = 0.0f;
    glm::vec3 normal{0.0f};
};

/// The first entry of the ray (unit `direction`) into a box, sphere or capsule within `maxDistance`. Nothing
/// for a ray that starts inside the shape or misses it, and nothing for meshes (they need their triangles).
std::optional<ShapeRayHit> RayShape(const PlacedShape& placed, const glm::vec3& origin,
                                    const glm::vec3& direction, float maxDistance);

/// m³; 0 for meshes.
float ShapeVolume(const ColliderShape& shape);

/// What is wrong with a shape's numbers (sizes not positive, NaN, a mesh with bad indices), or nothing.
std::optional<std::string> ShapeProblem(const ColliderShape& shape);

/// Half the distance between a capsule's sphere centres (0 when it is a sphere).
float CapsuleHalfSegment(const CapsuleShape& capsule);

}  // namespace eng::physics
