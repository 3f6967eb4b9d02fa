#pragma once
// The mark ObjectPool puts on every object it hands out: it tells a pooled object from a plain one and
// hides the object when a delayed return falls due.

#include "engine/scene/Scene.h"

class PooledObject : public eng::Component {
    ENG_COMPONENT(PooledObject);

    /// Whether the object belongs to a pool. Not a content field, so a copy of a pooled object made
    /// by eng::Instantiate reads false and is destroyed, not hidden, when given back.
    bool inPool() const { return pooled; }
    /// Hides the object once `delay` game seconds have passed (a later call replaces the time).
    void ReturnAfter(float delay);
    void CancelReturn() { returnAt = kNone; }

protected:
    void Update() override;
    /// A hidden object has nothing left to wait for.
    void OnDisable() override { CancelReturn(); }

private:
    friend class ObjectPool;
    static constexpr float kNone = -1.0f;

    bool pooled = false;
    float returnAt = kNone;  // game time the object is hidden; kNone while nothing is due
};
