#pragma once
// Everything game code needs from the physics layer in one include: the Physics facade and casts, the
// Rigidbody, colliders, CharacterController and SpringJoint components, and the collision callbacks.

#include "engine/physics/components/BoxCollider.h"
#include "engine/physics/components/CapsuleCollider.h"
#include "engine/physics/components/CharacterController.h"
#include "engine/physics/components/Collider.h"
#include "engine/physics/components/CollisionListener.h"
#include "engine/physics/components/LayerMask.h"
#include "engine/physics/components/MeshCollider.h"
#include "engine/physics/components/Physics.h"
#include "engine/physics/components/RegisterPhysics.h"
#include "engine/physics/components/Rigidbody.h"
#include "engine/physics/components/SphereCollider.h"
#include "engine/physics/components/SpringJoint.h"
