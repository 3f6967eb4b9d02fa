#pragma once
// TestTarget: a shootable dummy of the test map. It answers "ApplyDamage" with the head-shot flag as
// an enemy would, counts the hits and logs each one, so tests and scripted runs can check their shots.

#include "engine/scene/Scene.h"

/// Put it on the target's root object; its "GangsterHead" and "GangsterBody" colliders are children,
/// and hits reach it because shots send "ApplyDamage" to the hit object and its parents.
/// Each hit logs "TestTarget: hit head=<0|1> count=<n>".
class TestTarget : public eng::Component {
    ENG_COMPONENT(TestTarget);

    void ApplyDamage(bool bHitHead);

    int hitCount = 0;   // every hit so far
    int headCount = 0;  // the head shots among them
};
