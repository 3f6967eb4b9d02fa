/*
 * Draws animation variants as whole numbers held in floats. The constructor of TAnimIndex and init
 * of TAnimIndex2 make the first picks, and the redraw methods later replace one pick at a time
 * through the same static helpers.
 */
#include "missions/TAnimIndex.h"

#include "engine/scene/Random.h"

namespace {
// The integer Range excludes its upper bound, hence the + 1: Whole(0, 3) gives 0, 1, 2 or 3.
float Whole(int from, int to) { return static_cast<float>(eng::Random::Range(from, to + 1)); }
}  // namespace

TAnimIndex::TAnimIndex() {
    // The order of the draws is part of a seeded run's repeatability.
    fDie = Whole(0, 3);
    fFindingPlayer = DrawWalkOrRun();
    fRandowmWalk = DrawWalkOrRun();
    // The first style is drawn evenly from all four; only later redraws favour the standing ones.
    fStandRunWalkOrCrouchShoot = Whole(0, 3);
}

void TAnimIndex::RandomFindingPlayer() { fFindingPlayer = DrawWalkOrRun(); }
void TAnimIndex::RandowmWalk() { fRandowmWalk = DrawWalkOrRun(); }
void TAnimIndex::RandowmStandRunOrWalkShoot() { fStandRunWalkOrCrouchShoot = DrawFightingStyle(); }

float TAnimIndex::DrawFightingStyle() {
    // Of the draws 0 to 9, only 7, 8 and 9 pass.
    const bool moving = eng::Random::Range(0, 10) > 6;
    return moving ? Whole(2, 3) : Whole(0, 1);
}

float TAnimIndex::DrawWalkOrRun() { return Whole(0, 1); }

void TAnimIndex2::init() {
    fIdle = Whole(0, 1);
    fDie = Whole(0, 3);
    fFindingPlayer = TAnimIndex::DrawWalkOrRun();
    fRandowmWalk = TAnimIndex::DrawWalkOrRun();
    fStandRunWalkOrCrouchShoot = 0.0f;
}
