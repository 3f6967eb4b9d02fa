#pragma once
// Which Bullet objects may meet: the broadphase pair filter (same body, static pairs, layer table) and the
// process-wide narrowphase hooks (compound children's layers, per-collider friction and bounciness).

#include <btBulletDynamicsCommon.h>

namespace eng::physics {

class LayerMatrix;

class LayerPairFilter final : public btOverlapFilterCallback {
public:
    explicit LayerPairFilter(const LayerMatrix& layers) : layers(layers) {}

    /// Colliders of one body never meet; static-only pairs never meet; solids meet only when one side is
    /// dynamic (a trigger needs one moving side); and some layer of each side must not ignore the other.
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;

private:
    const LayerMatrix& layers;
};

/// Sets Bullet's global narrowphase hooks once per process. They read only the records that the shapes
/// and objects point at, so any number of worlds share them.
void InstallBulletCallbacks();

}  // namespace eng::physics
