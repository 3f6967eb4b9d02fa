/*
 * Stores each pose as local values and derives the world pose from them on demand. World() brings
 * the parent up to date first, compares its inputs with those of the last computation and rebuilds
 * on a difference, so a write never has to visit the children. The world setters convert back to
 * local values through the parent. While a TransformReadScope is open, a transform checked once is
 * taken as current, which is why the writers here call EndTrust.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/World.h"

namespace eng {
namespace {
constexpr glm::vec3 kForward{0.0f, 0.0f, 1.0f};
constexpr glm::vec3 kRight{1.0f, 0.0f, 0.0f};
constexpr glm::vec3 kUp{0.0f, 1.0f, 0.0f};

float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) d += 360.0f;
    // Adding 360 to a tiny negative such as -1e-9 rounds to exactly 360, which this turns into 0,
    // so the result stays below 360.
    if (d >= 360.0f) d -= 360.0f;
    return d;
}
}  // namespace

// Roll about Z applies first, then pitch about X, then yaw about Y. QuatToEuler relies on this
// order.
glm::quat EulerToQuat(const glm::vec3& degrees) {
    const glm::vec3 r = glm::radians(degrees);
    return glm::angleAxis(r.y, kUp) * glm::angleAxis(r.x, kRight) * glm::angleAxis(r.z, kForward);
}

glm::vec3 QuatToEuler(const glm::quat& rotation) {
    // rotation = Ry * Rx * Rz; m[col][row] in glm.
    const glm::mat3 m = glm::mat3_cast(glm::normalize(rotation));
    // Rounding can push the element slightly past 1, where asin would return NaN.
    const float sinX = std::clamp(-m[2][1], -1.0f, 1.0f);
    float x = std::asin(sinX);
    float y;
    float z;
    if (std::abs(sinX) < 0.99999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {  // looking straight up or down: yaw and roll share one axis, keep it all in yaw
        // With pitch at 90, yaw 30 and roll 10 come back as yaw 20 and roll 0, which is the same
        // rotation.
        y = std::atan2(-m[0][2], m[0][0]);
        z = 0.0f;
    }
    return {Wrap360(glm::degrees(x)), Wrap360(glm::degrees(y)), Wrap360(glm::degrees(z))};
}

// --- World pose ---------------------------------------------------------------------------------

namespace {
// Every computation gets a number of its own, so a new parent can never match an old one's.
uint64_t nextWorldVersion = 1;

// The open read scope's number (0: none), and how deep they nest.
uint64_t trustEpoch = 0;
// Starts at 1 because 0 means no open scope. Numbers are not reused, so a mark left by an earlier
// scope cannot match.
uint64_t nextTrustEpoch = 1;
int readScopeDepth = 0;

/// A write through Transform: what was trusted in the open scope is checked again.
void EndTrust() {
    // With epoch 5 open, a write moves it to 6 and every mark of 5 lapses. Poses whose inputs did
    // not change pass the full comparison and keep their matrices.
    if (trustEpoch != 0) trustEpoch = nextTrustEpoch++;
}

/// Bitwise: a value written back unchanged keeps the cache, and a NaN equals itself.
template <class V>
bool SameBits(const V& a, const V& b) {
    using Words = std::array<uint32_t, sizeof(V) / sizeof(uint32_t)>;
    return std::bit_cast<Words>(a) == std::bit_cast<Words>(b);
}
}  // namespace

TransformReadScope::TransformReadScope() {
    // Only the outermost scope takes a number; nested ones share it, and trust ends when the
    // outermost closes.
    if (readScopeDepth++ == 0) trustEpoch = nextTrustEpoch++;
}

TransformReadScope::~TransformReadScope() {
    if (--readScopeDepth == 0) trustEpoch = 0;
}

const Transform::WorldState& Transform::World() const {
    WorldState& w = world;
    // Skips even the walk up the parents. A local field written directly, without EndTrust, goes
    // unnoticed here once the transform has been checked in this scope.
    if (trustEpoch != 0 && w.trustedIn == trustEpoch) return w;
    const WorldState* above = parentTransform ? &parentTransform->World() : nullptr;
    w.trustedIn = trustEpoch;
    // Version 0 means never computed. The parent pointer is compared as well because a detached
    // transform has no parent version left to differ.
    if (w.version != 0 && w.parent == parentTransform && (!above || above->version == w.parentVersion) &&
        SameBits(w.localPosition, localPosition) && SameBits(w.localRotation, localRotation) &&
        SameBits(w.localScale, localScale))
        return w;
    w.localPosition = localPosition;
    w.localRotation = localRotation;
    w.localScale = localScale;
    w.parent = parentTransform;
    w.parentVersion = above ? above->version : 0;
    // The new number is what reaches the children: if this goes from 7 to 12, a child that stored
    // 7 as its parent version rebuilds at its next checked read.
    w.version = nextWorldVersion++;
    // Scale applies to a point first, then rotation, then translation.
    glm::mat4 local = glm::translate(glm::mat4(1.0f), localPosition) * glm::mat4_cast(localRotation);
    local = glm::scale(local, localScale);
    if (above) {
        w.localToWorld = above->localToWorld * local;
        w.position = glm::vec3(above->localToWorld * glm::vec4(localPosition, 1.0f));
        w.rotation = above->rotation * localRotation;
        // A per-axis product that ignores rotation, so under a rotated parent with uneven scale it
        // only approximates what the matrix does.
        w.lossyScale = above->lossyScale * localScale;
    } else {
        w.localToWorld = local;
        w.position = localPosition;
        w.rotation = localRotation;
        w.lossyScale = localScale;
    }
    return w;
}

glm::vec3 Transform::position() const { return World().position; }

// The new local position is found by undoing the parent's whole matrix, scale included, so that
// matrix must be invertible.
void Transform::SetPosition(const glm::vec3& worldPosition) {
    EndTrust();
    localPosition = parentTransform ? parentTransform->InverseTransformPoint(worldPosition) : worldPosition;
}

glm::quat Transform::rotation() const { return World().rotation; }

void Transform::SetRotation(const glm::quat& worldRotation) {
    EndTrust();
    localRotation =
        parentTransform ? glm::inverse(parentTransform->rotation()) * worldRotation : worldRotation;
}

glm::vec3 Transform::lossyScale() const { return World().lossyScale; }

glm::vec3 Transform::eulerAngles() const {
    const WorldState& w = World();
    // Versions are unique across all transforms and change with each rebuild, so an equal version
    // means the same rotation.
    if (eulerVersion != w.version) {
        euler = QuatToEuler(w.rotation);
        eulerVersion = w.version;
    }
    return euler;
}

glm::vec3 Transform::localEulerAngles() const {
    // The flag covers the first call, when there is no remembered rotation to compare with.
    if (!localEulerValid || !SameBits(localEulerOf, localRotation)) {
        localEuler = QuatToEuler(localRotation);
        localEulerOf = localRotation;
        localEulerValid = true;
    }
    return localEuler;
}

glm::vec3 Transform::forward() const { return rotation() * kForward; }
glm::vec3 Transform::right() const { return rotation() * kRight; }
glm::vec3 Transform::up() const { return rotation() * kUp; }

glm::mat4 Transform::localToWorldMatrix() const { return World().localToWorld; }

// Inverted anew at each call, so callers converting many points do better to keep the result.
glm::mat4 Transform::worldToLocalMatrix() const { return glm::inverse(localToWorldMatrix()); }

glm::vec3 Transform::TransformPoint(const glm::vec3& localPoint) const {
    return glm::vec3(localToWorldMatrix() * glm::vec4(localPoint, 1.0f));
}

glm::vec3 Transform::InverseTransformPoint(const glm::vec3& worldPoint) const {
    return glm::vec3(worldToLocalMatrix() * glm::vec4(worldPoint, 1.0f));
}

// Uses rotation alone, so scale does not change the vector's length.
glm::vec3 Transform::TransformDirection(const glm::vec3& localDirection) const {
    return rotation() * localDirection;
}

glm::vec3 Transform::InverseTransformDirection(const glm::vec3& worldDirection) const {
    return glm::inverse(rotation()) * worldDirection;
}

// The distance is in world units even under a scaled parent: with Self, (0, 0, 1) on an object
// yawed by 90 moves it 1 along world +X.
void Transform::Translate(const glm::vec3& delta, Space relativeTo) {
    SetPosition(position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

// The degrees themselves are not kept: -30 about one axis reads back as about 330.
void Transform::SetLocalEulerAngles(const glm::vec3& degrees) {
    EndTrust();
    localRotation = EulerToQuat(degrees);
}

void Transform::Rotate(const glm::vec3& eulerDegrees, Space relativeTo) {
    EndTrust();
    const glm::quat turn = EulerToQuat(eulerDegrees);
    // Multiplying on the right turns about the object's own axes. The world case multiplies on the
    // left of the world rotation and lets SetRotation convert it to local.
    if (relativeTo == Space::Self)
        localRotation = localRotation * turn;
    else
        SetRotation(turn * rotation());
}

void Transform::Rotate(const glm::vec3& axis, float angleDegrees, Space relativeTo) {
    EndTrust();
    // A zero axis cannot be normalized, so it means no turn.
    if (glm::length(axis) <= 0.0f) return;
    const glm::quat turn = glm::angleAxis(glm::radians(angleDegrees), glm::normalize(axis));
    if (relativeTo == Space::Self)
        localRotation = localRotation * turn;
    else
        SetRotation(turn * rotation());
}

void Transform::LookAt(const glm::vec3& worldPoint, const glm::vec3& worldUp) {
    const glm::vec3 toTarget = worldPoint - position();
    // A target at the object's own position gives no direction, so the rotation stays as it is.
    if (glm::length(toTarget) <= 1e-6f) return;
    const glm::vec3 z = glm::normalize(toTarget);
    glm::vec3 x = glm::cross(worldUp, z);
    // With worldUp parallel to the view the cross product vanishes and another reference is
    // needed. Looking straight up, z.y is 1, so kForward is used, as kUp would be parallel too.
    if (glm::length(x) <= 1e-6f) x = glm::cross(glm::abs(z.y) < 0.9f ? kUp : kForward, z);
    x = glm::normalize(x);
    const glm::vec3 y = glm::cross(z, x);
    SetRotation(glm::quat_cast(glm::mat3(x, y, z)));
}

// --- Hierarchy ----------------------------------------------------------------------------------

Transform* Transform::root() {
    Transform* t = this;
    while (t->parentTransform) t = t->parentTransform;
    return t;
}

Transform* Transform::GetChild(size_t index) const {
    return index < children.size() ? children[index] : nullptr;
}

// Matches one level per path part and takes the first child of that name without backtracking: for
// "a/b" with two children "a", only the first is searched for "b". An empty path gives null.
Transform* Transform::Find(std::string_view path) const {
    const Transform* at = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        for (const Transform* child : at->children)
            if (child->owner->name == part) {
                next = child;
                break;
            }
        if (!next) return nullptr;
        at = next;
        path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
    }
    return at == this ? nullptr : const_cast<Transform*>(at);
}

// A transform counts as its own child here, which SetParent needs in order to refuse itself as
// parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parentTransform)
        if (t == ancestor) return true;
    return false;
}

void Transform::DetachFromParent() {
    // Comes before the early return because SetParent has just read the world pose, which marks
    // this transform as trusted even when it has no parent.
    EndTrust();
    if (!parentTransform) return;
    std::erase(parentTransform->children, this);
    parentTransform = nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    EndTrust();
    if (newParent == parentTransform) return;
    if (newParent && newParent->IsChildOf(this)) {
        LogError("SetParent: \"" + owner->name + "\" cannot go under \"" + newParent->owner->name +
                 "\", which is itself or one of its children");
        return;
    }
    // The world pose must be read before detaching, since it depends on the old parent.
    const glm::vec3 worldPosition = position();
    const glm::quat worldRotation = rotation();
    const glm::vec3 worldScale = lossyScale();
    DetachFromParent();
    if (newParent) {
        parentTransform = newParent;
        newParent->children.push_back(this);
    }
    if (worldPositionStays) {
        SetPosition(worldPosition);
        SetRotation(worldRotation);
        const glm::vec3 parentScale = parentTransform ? parentTransform->lossyScale() : glm::vec3(1.0f);
        // World scale 2 under a parent scale of 4 gives local 0.5. On an axis where the parent's
        // scale is 0, the world value is taken instead of dividing.
        for (int i = 0; i < 3; ++i)
            localScale[i] = parentScale[i] != 0.0f ? worldScale[i] / parentScale[i] : worldScale[i];
    }
    // Reported once, after the links and the local pose are final.
    World::Get().ParentChanged(*owner);
}

// --- Ref<Transform> -----------------------------------------------------------------------------

Ref<Transform>::Ref(Transform* transform) : id(transform ? transform->gameObject()->handle() : HandleId{}) {}

Transform* Ref<Transform>::Get() const {
    auto* object = static_cast<GameObject*>(ResolveHandle(id));
    return object ? object->transform() : nullptr;
}

}  // namespace eng
