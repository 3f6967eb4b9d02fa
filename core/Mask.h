#pragma once
// Reversible masking of the numbers a memory editor would look for first (coins, defence,
// prices, the zombie-mode level). Values stay plain in the store; only memory holds them masked.

#include <bit>
#include <cstdint>

class Mask {
public:
    // Any constant works; it only has to differ from 0 and stay the same within a process.
    static constexpr int32_t kInt = 0x3C5A9E71;
    static constexpr uint32_t kFloatBits = 0x5E2D17A9u;

    static constexpr int32_t Hide(int32_t value) { return value ^ kInt; }
    static constexpr int32_t Show(int32_t masked) { return masked ^ kInt; }

    // Floats are masked through their bit pattern and held as an integer, so that a masked
    // pattern never lives in a float register where a NaN could be quietened.
    static uint32_t HideFloat(float value) { return std::bit_cast<uint32_t>(value) ^ kFloatBits; }
    static float ShowFloat(uint32_t masked) { return std::bit_cast<float>(masked ^ kFloatBits); }
};
