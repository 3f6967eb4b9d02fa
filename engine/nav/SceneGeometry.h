#pragma once
// Gathers what agents walk on and around from the live scene: the triangles of every static collider
// (no Rigidbody on it or above it, not a trigger, enabled on an active object) on the walkable layers.

#include "engine/nav/NavTypes.h"

namespace eng {

/// Box, sphere, capsule and mesh colliders in world space, with their transforms' full scale (character
/// controllers are no scenery shape and never count). `layerMask` has one bit per layer.
nav::Geometry GatherStaticGeometry(int layerMask);

}  // namespace eng
