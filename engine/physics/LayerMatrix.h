#pragma once
// The 32 x 32 table of layer pairs that never meet (no contact, no trigger), kept symmetric,
// with the per-layer masks that the broadphase filter and the casts read.

#include "engine/physics/PhysicsTypes.h"

namespace eng::physics {

class LayerMatrix {
public:
    static bool IsValidLayer(int layer) { return layer >= 0 && layer < kLayerCount; }

    /// Both layers must be valid (checked by the caller, which names the call in its message).
    void SetIgnore(int a, int b, bool ignore);
    bool Ignores(int a, int b) const;
    /// Layers that `layer` still meets.
    LayerMask CollisionMask(int layer) const { return ~ignored[layer]; }
    /// Whether some layer of `a` meets some layer of `b`.
    bool AnyMeet(LayerMask a, LayerMask b) const;

private:
    LayerMask ignored[kLayerCount] = {};  // bit b of ignored[a]: layers a and b never meet
};

}  // namespace eng::physics
