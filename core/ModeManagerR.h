#pragma once
// The mission mode of the next or running mission, each mode's per-map progress (reached
// level and stars, read from the store on every call), the optional modes' unlocks and the
// zombie-mode level; starts a mission's roles through the current mode.

#include <cstdint>
#include <string>

#include "core/Mask.h"

/// The mission modes. Their value names also appear in stored keys ("mode.activeSniperMode").
struct GameMode {
    enum Value : int {
        CompetitiveMode = 0,
        ZombieMode = 1,
        EliteMode = 2,
        SniperMode = 3,
        KnifeMode = 4,
        MixedMode = 5,
        HostageRescue = 6,
        BreakBomb = 7,
        LevelMode = 8,
    };
    /// The value name ("SniperMode"); empty for a value outside the enumeration.
    static std::string Name(int gm);
};

class ModeManagerR {
public:
    ModeManagerR();
    /// Loads the optional modes' unlocks; the zombie-mode level is 4 in every process.
    void initMode();

    // Zombie-mode level (held masked; `zombieModeLevel` is the property)
    int zombieModeLevel() const { return Mask::Show(zombieModeLeveltmp); }
    void zombieModeLevel(int value) { zombieModeLeveltmp = Mask::Hide(value); }
    /// Stores the level and unlocks the maps it reaches (index 1 above 9, 2 from 20, 3 from 30, 4 from 40).
    void SetZombieModeLevel(int zml);

    // Modes
    void setCurMode(int gm) { curMode = gm; }
    int getCurMode() const { return curMode; }
    static int getModePrice(int gm);
    bool getModeActive(int gm) const;
    /// Unlocks a mode and stores "mode.active" + its name.
    void setModeActive(int gm);

    // Reached level per map (0-based map index; default 1). The setters write without saving:
    // the result screen's coin write that follows them saves the store.
    int getLevelModeLevel(int mapindex) const;
    int getBombBreakModeLevel(int mapindex) const;
    int getHostageRescueModeLevel(int mapindex) const;
    int getZombieModeLevel(int mapindex) const;
    void setLevelModeLevel(int mapindex, int level) const;
    void setBombBreakModeLevel(int mapindex, int level) const;
    void setHostageRescueModeLevel(int mapindex, int level) const;
    void setZombieModeLevel(int mapindex, int level) const;

    // Stars per map and level (only the level, bomb, hostage and zombie modes have them)
    int getStars(int gameMode, int mapIndex, int level) const;
    void setStars(int gameMode, int mapIndex, int level, int stars) const;

    /// The mission dispatch: starts the manager that the current mode's row of ModeTable names, after
    /// putting the secondary weapon in hand where the row asks for it (the sniper and knife modes).
    /// MixedMode starts nothing; a value outside the table is logged and starts nothing.
    void CreateModeRoles();

    int curMode = GameMode::LevelMode;
    int bombBreakModeLevel = 1;
    int32_t zombieModeLeveltmp = Mask::Hide(4);
    bool sniperModeActive = false;
    bool knifeModeActive = false;

private:
    static int ReadLevel(int mode, int mapindex);
    static void WriteLevel(int mode, int mapindex, int level);
};
