/*
 * Holds the due time of a delayed return and hides the object once it is reached.
 */
#include "fpkit/PooledObject.h"

#include <algorithm>

ENG_DESCRIBE(PooledObject) {}

void PooledObject::ReturnAfter(float delay) { returnAt = eng::Time::time() + std::max(delay, 0.0f); }

void PooledObject::Update() {
    if (returnAt == kNone || eng::Time::time() < returnAt) return;
    returnAt = kNone;
    gameObject()->SetActive(false);
}
