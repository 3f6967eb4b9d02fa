// The layer ignore table.

#include "engine/physics/LayerMatrix.h"

namespace eng::physics {

// Each change is written to both layers' rows, so the lookups below can read one row whichever
// order the pair comes in.
void LayerMatrix::SetIgnore(int a, int b, bool ignore) {
    if (ignore) {
        ignored[a] |= LayerBit(b);
        ignored[b] |= LayerBit(a);
    } else {
        ignored[a] &= ~LayerBit(b);
        ignored[b] &= ~LayerBit(a);
    }
}

bool LayerMatrix::Ignores(int a, int b) const { return (ignored[a] & LayerBit(b)) != 0; }

bool LayerMatrix::AnyMeet(LayerMask a, LayerMask b) const {
    for (int layer = 0; layer < kLayerCount && a != 0; ++layer, a >>= 1) {
        // Shifting keeps the bit of `layer` at position 0 of `a`.
        if ((a & 1u) && (b & ~ignored[layer])) return true;
    }
    return false;
}

}  // namespace eng::physics
