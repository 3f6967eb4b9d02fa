#pragma once
// The list of physics component types that scene content may name, registered with the content loader
// at start (with the other subsystems' lists), so that "Rigidbody" or "BoxCollider" load from JSON.

namespace eng {

/// Registers Rigidbody, BoxCollider, SphereCollider, CapsuleCollider, MeshCollider, CharacterController
/// and SpringJoint. Safe to call more than once.
void RegisterPhysics();

}  // namespace eng
