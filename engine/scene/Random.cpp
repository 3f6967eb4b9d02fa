/*
 * Draws numbers from one shared state: a Mersenne Twister, or a scripted source while one is set.
 * A draw consumes one 32-bit value, except that an empty integer range consumes none.
 */
#include "engine/scene/Random.h"

#include <random>

namespace eng {
namespace {
struct RandomState {
    std::mt19937 generator{Random::kStartSeed};
    Random::Source scripted;
};

RandomState& State() {
    static RandomState state;
    return state;
}

uint32_t NextBits() {
    RandomState& s = State();
    return s.scripted ? s.scripted() : static_cast<uint32_t>(s.generator());
}

// Dividing by 2^32 - 1 lets the largest draw reach exactly 1.0.
double Unit() { return static_cast<double>(NextBits()) / 4294967295.0; }
}  // namespace

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) return minInclusive;
    // Widened first, since the difference can exceed int.
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    // For Range(0, 10), bits 0x80000000 give 5 and 0xFFFFFFFF give 9.
    const uint64_t offset = (static_cast<uint64_t>(NextBits()) * span) >> 32;  // < span
    return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(offset));
}

float Random::Range(float minInclusive, float maxInclusive) {
    const double u = Unit();
    if (u >= 1.0) return maxInclusive;  // exact top, whatever the rounding of the sum below
    return static_cast<float>(minInclusive + (static_cast<double>(maxInclusive) - minInclusive) * u);
}

float Random::value() { return static_cast<float>(Unit()); }

void Random::InitState(uint32_t seed) {
    State().scripted = nullptr;
    State().generator.seed(seed);
}

// The generator's state is untouched, so clearing the source resumes its sequence where it
// stopped.
void Random::SetSource(Source source) { State().scripted = std::move(source); }

void Random::Reset() { InitState(kStartSeed); }

}  // namespace eng
