// Sweep-and-slide movement: lift by the step offset, slide sideways, settle down onto the ground.

#include "engine/physics/CharacterMotor.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <string>

#include "engine/log/Log.h"
#include "engine/physics/ColliderGeometry.h"

namespace eng::physics {
namespace {

// Moves a kinematic capsule by casting it ahead and stopping short of what it meets. Move runs
// MoveOnce, which works from the stored position in three passes: up by the step lift or the rise,
// across through SlideSideways, then down through SettleDown. Each pass starts where the previous
// one ended, and the touch flags gather on the way. Position and flags are stored only once Move
// has settled on an outcome. Those flags feed the next Move, since stepping requires that the last
// one ended grounded.
constexpr int kMaxSlides = 4;        // planes met in one pass before giving up (corners)
constexpr float kMinMove = 1.0e-5f;  // m; shorter moves are done
const glm::vec3 kUp{0.0f, 1.0f, 0.0f};

// `value` is a copy, so a caller can pass the same field as both value and target.
void Replace(const char* field, float value, float& target, float fallback) {
    LogError("physics: CharacterMotor: " + std::string(field) + " " + std::to_string(value) +
             " is out of range; using " + std::to_string(fallback));
    target = fallback;
}

CharacterMotorDesc Checked(const CharacterMotorDesc& given) {
    const CharacterMotorDesc defaults;
    CharacterMotorDesc desc = given;
    // The conditions are written as a negated "is good" test so that NaN, which fails every
    // comparison, is replaced too.
    if (!(std::isfinite(desc.radius) && desc.radius > 0.0f))
        Replace("radius", desc.radius, desc.radius, defaults.radius);
    if (!(std::isfinite(desc.height) && desc.height >= 0.0f))
        Replace("height", desc.height, desc.height, defaults.height);
    if (!(desc.slopeLimit >= 0.0f && desc.slopeLimit <= 90.0f)) {
        Replace("slope limit", desc.slopeLimit, desc.slopeLimit, defaults.slopeLimit);
    }
    if (!(std::isfinite(desc.stepOffset) && desc.stepOffset >= 0.0f)) {
        Replace("step offset", desc.stepOffset, desc.stepOffset, defaults.stepOffset);
    }
    if (!(std::isfinite(desc.skinWidth) && desc.skinWidth > 0.0f)) {
        Replace("skin width", desc.skinWidth, desc.skinWidth, defaults.skinWidth);
    }
    if (desc.layer < 0 || desc.layer >= kLayerCount) {
        LogError("physics: CharacterMotor: layer " + std::to_string(desc.layer) +
                 " is outside 0..31; using 0");
        desc.layer = 0;
    }
    return desc;
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Removes the part of the move that runs along the normal, which must be unit length for the
// result to lie in the plane.
glm::vec3 AlongPlane(const glm::vec3& move, const glm::vec3& normal) {
    return move - normal * glm::dot(move, normal);
}

}  // namespace

CharacterMotor::CharacterMotor(IPhysicsWorld& world, const CharacterMotorDesc& given)
    : world(world), desc(Checked(given)), position(given.position) {
    // Comparing a normal's y with this cosine avoids an angle per hit. At 45 degrees it is about
    // 0.707: ground tilted 30 degrees (0.866) is walkable, ground tilted 60 degrees (0.5) is not.
    minWalkableNormalY = std::cos(glm::radians(desc.slopeLimit));
    BodyDesc bodyDesc;
    bodyDesc.type = BodyType::Kinematic;
    bodyDesc.position = position;
    body = world.CreateBody(bodyDesc);
    ColliderDesc colliderDesc;
    colliderDesc.shape = CapsuleShape{desc.radius, desc.height};
    colliderDesc.layer = desc.layer;
    colliderDesc.userId = desc.userId;
    collider = body ? world.AddCollider(body, colliderDesc) : ColliderId{};
}

CharacterMotor::~CharacterMotor() { world.DestroyBody(body); }

void CharacterMotor::SetPosition(const glm::vec3& value) {
    if (!Finite(value)) {
        LogError("physics: CharacterMotor::SetPosition: position is not finite");
        return;
    }
    position = value;
    world.SetPose(body, position, glm::quat{1.0f, 0.0f, 0.0f, 0.0f});
}

CollisionFlags CharacterMotor::Move(const glm::vec3& displacement) {
    if (!Finite(displacement)) {
        LogError("physics: CharacterMotor::Move: displacement is not finite");
        // A refused move leaves the position alone and repeats the flags of the last accepted one.
        return flags;
    }
    // MoveOnce changes no member, so a second try starts from the same position and the same
    // grounded state as the first.
    Outcome outcome = MoveOnce(displacement, true);
    // Stepping must not become a way up a slope that is too steep to walk: do the move again without it.
    if (outcome.steppedOntoSteep) outcome = MoveOnce(displacement, false);
    position = outcome.end;
    flags = outcome.touched;
    world.MovePosition(body, position);
    return flags;
}

CharacterMotor::Outcome CharacterMotor::MoveOnce(const glm::vec3& displacement, bool allowStep) const {
    Outcome outcome;
    const glm::vec3 sideways{displacement.x, 0.0f, displacement.z};
    const float rise = std::max(displacement.y, 0.0f);
    const float fall = std::max(-displacement.y, 0.0f);
    // Stepping needs ground under the last move, some sideways travel and no upward part, so a
    // jump is never given the extra lift.
    const bool stepping = allowStep && flags.below && rise == 0.0f && glm::length(sideways) > kMinMove;
    const float lift = stepping ? desc.stepOffset : 0.0f;

    const Sweep up = SweepOnce(position, kUp * (lift + rise));
    const float risen = up.end.y - position.y;
    // Tested only for a requested rise, so a low ceiling that merely shortens the step lift is not
    // reported as a touch above.
    if (up.hit && rise > 0.0f && risen < lift + rise - kMinMove) outcome.touched.above = true;
    // Only the lift really gained is taken back. With a 0.3 m step offset under 0.1 m of headroom,
    // the settle pass drops 0.1 m plus the fall.
    const float liftUsed = std::min(lift, risen);

    const glm::vec3 across = SlideSideways(up.end, sideways, outcome.touched);
    bool onSteep = false;
    outcome.end = SettleDown(across, liftUsed + fall, outcome.touched, onSteep);
    outcome.steppedOntoSteep = liftUsed > 0.0f && onSteep;
    return outcome;
}

CharacterMotor::Sweep CharacterMotor::SweepOnce(const glm::vec3& from, const glm::vec3& move) const {
    const float length = glm::length(move);
    if (length < kMinMove) return {from, false, {}};
    const glm::vec3 direction = move / length;
    const float half = CapsuleHalfSegment(CapsuleShape{desc.radius, desc.height});
    QueryFilter filter;
    filter.layerMask = desc.collisionMask & world.CollisionMaskOf(desc.layer);
    filter.ignoreBody = body;
    filter.ignoreCollider = collider;
    // The cast reaches one skin width past the move, so a surface just beyond the end point still
    // counts as a hit and keeps its gap.
    const auto hit = world.CapsuleCast(from - kUp * half, from + kUp * half, desc.radius, direction,
                                       length + desc.skinWidth, filter);
    if (!hit) return {from + move, false, {}};
    // Keep the skin as a gap along the surface normal, so an oblique approach leaves as much room as a
    // head-on one and the next cast never starts touching.
    const float facing = std::max(-glm::dot(direction, hit->normal), 1.0e-3f);
    // A head-on hit at 0.5 m with a 0.02 m skin stops at 0.48 m; at 60 degrees off the normal,
    // facing is 0.5 and the stop is 0.46 m. The clamp keeps a capsule already within the skin from
    // being moved backwards.
    const float travel = std::clamp(hit->distance - desc.skinWidth / facing, 0.0f, length);
    return {from + direction * travel, true, hit->normal};
}

glm::vec3 CharacterMotor::SlideSideways(glm::vec3 from, glm::vec3 move, CollisionFlags& touched) const {
    const glm::vec3 wanted = move;
    for (int i = 0; i < kMaxSlides && glm::length(move) > kMinMove; ++i) {
        const Sweep sweep = SweepOnce(from, move);
        // What the sweep did not use up is carried into the next slide.
        const glm::vec3 remaining = move - (sweep.end - from);
        from = sweep.end;
        if (!sweep.hit) break;
        glm::vec3 normal = sweep.normal;
        if (!Walkable(normal)) {
            // Walls, ceilings and slopes too steep to climb stop the move as if they were upright.
            (normal.y < -minWalkableNormalY ? touched.above : touched.sides) = true;
            // Dropping the vertical part makes a steep slope act as an upright wall; with its tilt
            // kept, the slide would climb it.
            normal.y = 0.0f;
            // A surface facing straight down has no horizontal part left, and normalizing a zero
            // vector would give NaN.
            if (glm::length(normal) < 1.0e-4f) break;
            normal = glm::normalize(normal);
        }
        // A walkable normal keeps its tilt, which is how slopes are climbed: a leftover of (1, 0,
        // 0) against (-0.6, 0.8, 0) becomes (0.64, 0.48, 0).
        move = AlongPlane(remaining, normal);
        if (glm::dot(move, wanted) <= 0.0f) break;  // never slide back against the wanted direction
    }
    return from;
}

glm::vec3 CharacterMotor::SettleDown(glm::vec3 from, float drop, CollisionFlags& touched,
                                     bool& onSteep) const {
    glm::vec3 move = -kUp * drop;
    for (int i = 0; i < kMaxSlides && glm::length(move) > kMinMove; ++i) {
        const Sweep sweep = SweepOnce(from, move);
        const glm::vec3 remaining = move - (sweep.end - from);
        from = sweep.end;
        if (!sweep.hit) break;
        if (Walkable(sweep.normal)) {
            // Grounding is set only here, so a move with neither a fall nor a step lift to take
            // back ends ungrounded.
            touched.below = true;
            break;
        }
        // Ground too steep to stand on: slide down along it.
        onSteep = true;
        touched.sides = true;
        // With a normal of (0.8, 0.6, 0), a leftover drop of 1 m becomes (0.48, -0.64, 0): away
        // from the slope and still down.
        move = AlongPlane(remaining, sweep.normal);
        if (move.y >= 0.0f) break;
    }
    return from;
}

}  // namespace eng::physics
