/*
 * Answers time queries from one shared clock kept in doubles, narrowing to float on return and
 * switching time() and deltaTime() to the fixed step's values while one runs.
 */
#include "engine/scene/Time.h"

#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace eng {

namespace detail {
Clock& GameClock() {
    static Clock clock;
    return clock;
}
}  // namespace detail

using detail::GameClock;

float Time::time() {
    const auto& c = GameClock();
    return static_cast<float>(c.inFixedStep ? c.fixedTime : c.time);
}
float Time::deltaTime() {
    const auto& c = GameClock();
    return c.inFixedStep ? kFixedDeltaTime : static_cast<float>(c.deltaTime);
}
float Time::smoothDeltaTime() { return static_cast<float>(GameClock().smoothDeltaTime); }
float Time::fixedTime() { return static_cast<float>(GameClock().fixedTime); }
float Time::timeScale() { return static_cast<float>(GameClock().timeScale); }
float Time::unscaledDeltaTime() { return static_cast<float>(GameClock().unscaledDeltaTime); }
float Time::realtimeSinceStartup() { return static_cast<float>(GameClock().realtime); }
// Subtracts in double before narrowing: 100000 s into a run, neighbouring floats are about 0.008 s
// apart, too coarse for short intervals.
float Time::timeSinceLevelLoad() {
    const auto& c = GameClock();
    return static_cast<float>(c.time - c.levelLoadTime);
}
int Time::frameCount() { return GameClock().frameCount; }

// A refused scale leaves the previous one in force; 0 is accepted.
void Time::SetTimeScale(float scale) {
    if (!std::isfinite(scale) || scale < 0) {
        LogWarning("Time: refused time scale " + std::to_string(scale) + " (expected a finite value >= 0)");
        return;
    }
    GameClock().timeScale = scale;
}

}  // namespace eng
