/*
 * Keeps a CharacterMotor in step with the component's fields and transform, and carries the
 * motor's moves back to the transform. Enabling only registers with PhysicsScene; the motor is
 * made later, in SyncFromTransform, once there is a world and the collider is registered. Move
 * syncs first, then moves the motor, then records the new capsule centre, which lets the next sync
 * tell a move by game code from its own.
 */
#include "engine/physics/components/CharacterController.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/CharacterMotor.h"
#include "engine/physics/components/PhysicsScene.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace eng {

ENG_DESCRIBE(CharacterController) {
    d.Base<Collider>();
    d.Field("radius", &CharacterController::radius);
    d.Field("height", &CharacterController::height);
    d.Field("center", &CharacterController::center);
    d.Field("slopeLimit", &CharacterController::slopeLimit);
    d.Field("stepOffset", &CharacterController::stepOffset);
    d.Field("skinWidth", &CharacterController::skinWidth);
}

CharacterController::CharacterController() = default;

// Unregisters here, while the motor still exists; by the time ~Collider runs, this class's members
// are gone.
CharacterController::~CharacterController() {
    if (registered) PhysicsScene::Get().Remove(*this);
}

void CharacterController::OnEnable() { PhysicsScene::Get().Add(*this); }

void CharacterController::OnDisable() { PhysicsScene::Get().Remove(*this); }

physics::ColliderShape CharacterController::MakeShape(const glm::vec3& scale) const {
    // The capsule is upright, so Y scales the height and the larger of X and Z the radius: scale
    // (2, 3, 1) turns radius 0.5 and height 2 into 1 and 6.
    const glm::vec3 s = glm::abs(scale);
    return physics::CapsuleShape{radius * std::max(s.x, s.z), height * s.y};
}

CharacterController::Built CharacterController::Wanted() const {
    // std::get throws on any other alternative, so MakeShape must keep returning a CapsuleShape.
    const auto capsule = std::get<physics::CapsuleShape>(MakeShape(transform()->lossyScale()));
    return {capsule.radius, capsule.height, slopeLimit, stepOffset, skinWidth, gameObject()->layer()};
}

glm::vec3 CharacterController::CapsuleCentre() const { return transform()->TransformPoint(center); }

void CharacterController::SyncFromTransform() {
    physics::IPhysicsWorld* world = PhysicsScene::Get().world();
    if (!world || !registered) return;
    const glm::vec3 centre = CapsuleCentre();
    const Built wanted = Wanted();
    if (!controller || wanted != built) {
        physics::CharacterMotorDesc desc;
        desc.position = centre;
        desc.radius = wanted.radius;
        desc.height = wanted.height;
        desc.slopeLimit = wanted.slopeLimit;
        desc.stepOffset = wanted.stepOffset;
        desc.skinWidth = wanted.skinWidth;
        desc.layer = wanted.layer;
        desc.userId = PhysicsScene::UserIdOf(*this);
        controller.reset();  // its body goes before the new one is made
        controller = std::make_unique<physics::CharacterMotor>(*world, desc);
        colliderId = controller->Collider();
        built = wanted;
        lastCentre = centre;
        return;
    }
    // An exact comparison works because both centres come from CapsuleCentre: an untouched
    // transform gives the same bits. Changing `center` or turning an off-centre capsule also
    // counts as a move.
    if (centre != lastCentre) controller->SetPosition(centre);  // moved by game code: teleport
    lastCentre = centre;
}

CollisionFlags CharacterController::Move(const glm::vec3& motion) {
    PhysicsScene::Get().BeforeQuery();
    SyncFromTransform();
    if (!controller) return {};
    const glm::vec3 before = controller->Position();
    flags = controller->Move(motion);
    const glm::vec3 moved = controller->Position() - before;
    Transform& t = *transform();
    // Adds the displacement instead of copying the motor's position, which is the capsule centre
    // and not the object's origin.
    t.SetPosition(t.position() + moved);
    // Read back from the transform, not from the motor: a rounding difference between the two
    // would look like a teleport at the next sync.
    lastCentre = CapsuleCentre();
    const float dt = Time::deltaTime();
    lastVelocity = dt > 0.0f ? moved / dt : glm::vec3{0.0f};
    return flags;
}

}  // namespace eng
