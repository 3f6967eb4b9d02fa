#pragma once
// Balance formulas of the elite mode: the gangsters' attack grows with the wave and its size, and
// each wave mixes a few gangsters among the zombies.

class NumericalEliteModeManager {
public:
    /// Damage per hit of a gangster in a wave of `number` enemies at wave `level`:
    /// 7 × (1 + (number − 1) / 10 + 0.2 × level), capped at 20.
    static float getAtk(int number, int level);
    /// Gangsters of a wave: an integer from 2 to min(wave + 4, 7) − 1 (2..4, 2..5, then 2..6).
    static int getZORGCount(int wave);
};
