/*
 * Hands the rigidbody, four collider shapes, the character controller and the spring joint to
 * RegisterComponent in turn; nothing is kept here between calls.
 */
#include "engine/physics/components/RegisterPhysicsComponents.h"

#include "engine/physics/components/PhysicsComponents.h"

namespace eng {

void RegisterPhysicsComponents() {
    RegisterComponent<Rigidbody>();
    RegisterComponent<BoxCollider>();
    RegisterComponent<SphereCollider>();
    RegisterComponent<CapsuleCollider>();
    RegisterComponent<MeshCollider>();
    RegisterComponent<CharacterController>();
    RegisterComponent<SpringJoint>();
}

}  // namespace eng
