#pragma once
// The random animation variants a terrorist keeps: which death it dies, whether it walks or runs while
// roaming and while searching, and its fighting style. Whole numbers held as floats, because they go
// straight into the animator's blend parameters.

/// The older terrorists' picks, all made at construction.
class TAnimIndex {
public:
    TAnimIndex();

    void RandomFindingPlayer();
    void RandowmWalk();
    /// 3 in 10 moving styles (walk 2 or run 3), else standing ones (stand 0 or crouch 1).
    void RandowmStandRunOrWalkShoot();

    float fDie = 0.0f;                        // death variant 0..3
    float fRandowmWalk = 0.0f;                // 0 walk, 1 run, while roaming or going to a hostage
    float fFindingPlayer = 0.0f;              // 0 walk, 1 run, while searching
    float fStandRunWalkOrCrouchShoot = 0.0f;  // 0 stand, 1 crouch, 2 walk, 3 run

    /// A fighting style drawn as RandowmStandRunOrWalkShoot draws it.
    static float DrawFightingStyle();
    /// 0 or 1.
    static float DrawWalkOrRun();
};

/// The newer terrorists' picks: none at construction, made by init when the terrorist starts. Every
/// newer terrorist starts fighting standing.
class TAnimIndex2 {
public:
    void init();

    void RandomFindingPlayer() { fFindingPlayer = TAnimIndex::DrawWalkOrRun(); }
    void RandowmWalk() { fRandowmWalk = TAnimIndex::DrawWalkOrRun(); }
    void RandowmStandRunOrWalkShoot() { fStandRunWalkOrCrouchShoot = TAnimIndex::DrawFightingStyle(); }

    float fDie = 0.0f;
    float fRandowmWalk = 0.0f;
    float fFindingPlayer = 0.0f;
    float fStandRunWalkOrCrouchShoot = 0.0f;
    float fIdle = 0.0f;  // idle variant 0 or 1
};
