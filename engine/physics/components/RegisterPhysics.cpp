/*
 * Passes seven concrete component types to RegisterComponent, one call per type, so a new physics
 * component needs its own line here.
 */
#include "engine/physics/components/RegisterPhysics.h"

#include "engine/physics/components/PhysicsComponents.h"

namespace eng {

void RegisterPhysics() {
    RegisterComponent<Rigidbody>();
    RegisterComponent<BoxCollider>();
    RegisterComponent<SphereCollider>();
    RegisterComponent<CapsuleCollider>();
    RegisterComponent<MeshCollider>();
    RegisterComponent<CharacterController>();
    RegisterComponent<SpringJoint>();
}

}  // namespace eng
