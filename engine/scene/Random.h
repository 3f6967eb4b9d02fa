#pragma once
// The one random source of the game. Integer draws are uniform over [a, b) (top excluded), real draws
// over [a, b] (both ends included). Seedable, and replaceable by tests with a scripted source.

#include <cstdint>
#include <functional>

namespace eng {

class Random {
public:
    /// Uniform integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    /// "An integer from a to b" in game terms is Range(a, b + 1).
    static int Range(int minInclusive, int maxExclusive);
    /// Uniform real in [minInclusive, maxInclusive], both ends reachable.
    static float Range(float minInclusive, float maxInclusive);
    /// Uniform real in [0, 1], both ends reachable.
    static float value();

    /// Restarts the built-in generator from `seed` (and drops a scripted source).
    static void InitState(uint32_t seed);
    /// A source of 32 uniform random bits per call replaces the built-in generator; an empty
    /// function restores it. Tests script draws with it: 0 gives each range's bottom, 0xFFFFFFFF
    /// each real range's top and each integer range's last value.
    using Source = std::function<uint32_t()>;
    static void SetSource(Source source);
    /// Built-in generator with the start-up seed (Engine::Reset).
    static void Reset();

    static constexpr uint32_t kStartSeed = 5489u;
};

}  // namespace eng
