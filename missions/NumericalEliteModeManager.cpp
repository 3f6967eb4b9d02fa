/*
 * Computes the elite gangsters' damage and draws how many of them join a wave.
 */
#include "missions/NumericalEliteModeManager.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"
#include "engine/scene/Random.h"

float NumericalEliteModeManager::getAtk(int number, int level) {
    const float atk =
        7.0f * (1.0f + static_cast<float>(number - 1) / 10.0f + 0.2f * static_cast<float>(level));
    // Logs the value before the cap: 11 enemies at wave 5 log 21 but deal 20.
    eng::Log("EliteModeATk:" + std::to_string(atk));
    return std::min(atk, 20.0f);
}

int NumericalEliteModeManager::getZORGCount(int wave) { return eng::Random::Range(2, std::min(wave + 4, 7)); }
