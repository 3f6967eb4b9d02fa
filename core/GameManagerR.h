#pragma once
// The mission controller: game-over and win flags, the running mission's reward total, the count
// of missions played, the scene clearing, the player's spawn placement and the mission start.

#include <string>

namespace eng {
class ClassFieldsBuilder;
}

class GameManagerR {
public:
    /// Loads the missions-played count from "YDSTR".
    GameManagerR();

    /// The mission start: clears the scene, starts the current mode, equips, sets health and
    /// crosshair spread, clears the game-over flag and shows the HUD.
    void StartGame();
    /// Destroys enemies, bodies and medkit objects (also before each wave).
    void ClearAll();
    /// Destroys effects and decoys.
    void ClearEffect();
    void ClearMap();
    /// Places the player at the spawn point of the current map and level; leaves the player where
    /// the scene put it (with a log line) when the map has no spawn point or a part is missing.
    void SetPlayerPosition();
    /// Counts a mission left for the menu; stored only while the count is at most 7.
    void AddYDCount();
    /// The one way a running mission ends, for every win and loss (kills, defuses, rescues, the
    /// player's death, the countdown, the crystal): sets bGameOver and bWin and opens the result
    /// screen with `reason` (on a loss 1 reads "TIME UP", anything else "YOU FAIL"). Acts only while
    /// the mission is not over; a second ending changes nothing, pays nothing and returns false.
    bool EndMission(bool win, int reason);
    void SetbGameOver(bool b) { bGameOver = b; }
    void SetbWin(bool b) { bWin = b; }

    static void DescribeStatics(eng::ClassFieldsBuilder& f);

    bool bGameOver = false;
    bool bWin = false;                  // set by every end of a mission; the start does not clear it
    int ydcount = 0;                    // missions played
    inline static int rewardCoins = 0;  // coins earned in the running mission
    inline static const std::string YDSTR = "YDSTR";
    static constexpr int kMaxStoredYDCount = 7;
};
