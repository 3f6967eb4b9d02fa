/*
 * Registers ApplyDamage as a message handler, which raises its counts before logging, so the first
 * hit reads count=1.
 */
#include "missions/TestTarget.h"

#include <string>

#include "engine/log/Log.h"

ENG_DESCRIBE(TestTarget) { d.Message("ApplyDamage", &TestTarget::ApplyDamage); }

void TestTarget::ApplyDamage(bool bHitHead) {
    ++hitCount;
    if (bHitHead) ++headCount;
    eng::Log("TestTarget: hit head=" + std::string(bHitHead ? "1" : "0") +
             " count=" + std::to_string(hitCount));
}
