#pragma once
// The state of an enemy's AI, shared by both enemy bases and by the mode managers, which read it to
// count the living enemies and write it to hand out roles.

enum class RoleState : int {
    None = 0,                // no step runs
    Idle = 1,                // stand; decide to fight or hide
    Hide = 2,                // go to a hide point
    RandomWalk = 3,          // roam between random points
    ReadyFight = 4,          // wait at a hide point for the player to appear
    Fighting = 5,            // face and shoot (or attack) the player
    FightingDestroyObj = 6,  // attack the zombie-mode crystal
    FightingEggObj = 7,      // attack the decoy
    FindingPlayer = 8,       // search for the player
    FindingDestroyObj = 9,   // walk to the crystal
    FindingEggObj = 10,      // walk to the decoy
    Reload = 11,             // reload the gun
    Die = 12,                // dead; final
    Hited = 13,              // playing a hit reaction (clip-animated enemies)
    NurseHostage = 14,       // guard a hostage
    SeekHostage = 15,        // walk to a hostage
    ShootIdle = 16,          // pause between shot bursts
};
