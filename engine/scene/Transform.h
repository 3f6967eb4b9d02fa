#pragma once
// Transform: position, rotation and scale of a GameObject relative to its parent, and the hierarchy.
// Conventions: +Z forward, +Y up, +X right; euler angles in degrees applied Z, then X, then Y.

#include <cstddef>
#include <cstdint>
#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>
#include <string_view>
#include <vector>

namespace eng {

class GameObject;

enum class Space { World, Self };

/// Rotation from euler angles in degrees (Z, then X, then Y, as content and game code give them).
glm::quat EulerToQuat(const glm::vec3& degrees);
/// Euler angles in degrees, each in [0, 360), of a rotation (the inverse of EulerToQuat).
glm::vec3 QuatToEuler(const glm::quat& rotation);

/// While one lives, a transform's world values, once brought up to date, are taken as they are: for
/// engine passes that read many transforms and run no game code (the physics step reads every
/// collider's). Writes through Transform's own functions end that trust; writing the local fields
/// directly while one lives is not allowed. Scopes nest.
class TransformReadScope {
public:
    TransformReadScope();
    ~TransformReadScope();
    TransformReadScope(const TransformReadScope&) = delete;
    TransformReadScope& operator=(const TransformReadScope&) = delete;
};

/// Every GameObject has exactly one Transform, which lives and dies with it. The local values are plain
/// fields; the world-space values are kept from the last read and computed again only when a local
/// value or the parent of this transform or of one above it has changed since.
class Transform {
public:
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    // --- Local pose (relative to the parent; world space at the root) ---------------------------
    glm::vec3 localPosition{0.0f};
    glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
    glm::vec3 localScale{1.0f};

    glm::vec3 localEulerAngles() const;
    void SetLocalEulerAngles(const glm::vec3& degrees);

    // --- World pose -----------------------------------------------------------------------------
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& worldPosition);
    glm::quat rotation() const;
    void SetRotation(const glm::quat& worldRotation);
    glm::vec3 eulerAngles() const;
    void SetEulerAngles(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }
    /// World scale as the product of the chain's scales (exact without rotated, non-uniform parents).
    glm::vec3 lossyScale() const;

    /// World-space unit axes of this transform.
    glm::vec3 forward() const;
    glm::vec3 right() const;
    glm::vec3 up() const;

    glm::mat4 localToWorldMatrix() const;
    glm::mat4 worldToLocalMatrix() const;
    /// Local point -> world point (position, rotation and scale).
    glm::vec3 TransformPoint(const glm::vec3& localPoint) const;
    glm::vec3 InverseTransformPoint(const glm::vec3& worldPoint) const;
    /// Local direction -> world direction (rotation only; length kept).
    glm::vec3 TransformDirection(const glm::vec3& localDirection) const;
    glm::vec3 InverseTransformDirection(const glm::vec3& worldDirection) const;

    /// Moves by `delta`, given along this transform's own axes (Self) or the world axes.
    void Translate(const glm::vec3& delta, Space relativeTo = Space::Self);
    /// Turns by euler angles in degrees about this transform's own axes (Self) or the world axes.
    void Rotate(const glm::vec3& eulerDegrees, Space relativeTo = Space::Self);
    void Rotate(const glm::vec3& axis, float angleDegrees, Space relativeTo = Space::Self);
    /// Turns so that forward points at `worldPoint`, with up as close to `worldUp` as possible.
    void LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp = {0.0f, 1.0f, 0.0f});

    // --- Hierarchy ------------------------------------------------------------------------------
    GameObject* gameObject() const { return owner; }
    /// Null at the root.
    Transform* parent() const { return parentTransform; }
    /// Moves under `newParent` (null: to the root). With worldPositionStays the world pose is kept,
    /// else the local values are. Refused, with a log line, when it would make a cycle.
    void SetParent(Transform* newParent, bool worldPositionStays = true);
    Transform* root();
    size_t childCount() const { return children.size(); }
    /// Null when `index` is out of range.
    Transform* GetChild(size_t index) const;
    /// The descendant at a child path of names ("Map1/FreePoint"), first match at each step; null
    /// when there is none. Looks at inactive children too.
    Transform* Find(std::string_view path) const;
    /// True when `ancestor` is this transform or one of its parents.
    bool IsChildOf(const Transform* ancestor) const;

    /// Changes whenever the world pose or scale may have changed since the last call (a local value
    /// here or above, or a parent, changed); equal values mean nothing moved. For caches of derived
    /// state, such as the physics copy of a static collider.
    uint64_t worldVersion() const { return World().version; }

private:
    friend class GameObject;
    friend class World;
    explicit Transform(GameObject& object) : owner(&object) {}
    void DetachFromParent();

    /// The world values of the last computation and what they were computed from.
    struct WorldState {
        glm::vec3 localPosition{0.0f};
        glm::quat localRotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 localScale{1.0f};
        const Transform* parent = nullptr;
        uint64_t parentVersion = 0;
        uint64_t version = 0;    // 0: never computed
        uint64_t trustedIn = 0;  // the read scope it was last brought up to date in
        glm::mat4 localToWorld{1.0f};
        glm::vec3 position{0.0f};
        glm::quat rotation{1.0f, 0.0f, 0.0f, 0.0f};
        glm::vec3 lossyScale{1.0f};
    };
    /// The world values, brought up to date with the parent chain first.
    const WorldState& World() const;

    GameObject* owner;
    Transform* parentTransform = nullptr;
    std::vector<Transform*> children;  // in sibling order
    mutable WorldState world;
    // Euler angles of the last call, kept: game code asks for them every frame.
    mutable glm::vec3 euler{0.0f};
    mutable uint64_t eulerVersion = 0;
    mutable glm::vec3 localEuler{0.0f};
    mutable glm::quat localEulerOf{1.0f, 0.0f, 0.0f, 0.0f};
    mutable bool localEulerValid = false;
};

}  // namespace eng
