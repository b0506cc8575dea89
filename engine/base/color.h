/*
 * Holds a colour as four plain floats, with helpers that return a new colour and clamp nothing.
 */
#pragma once

#include <cstdint>

namespace ombrila {

/// Red, green, blue and opacity, each from 0 to 1.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    // 0xFF8000 gives red 1, green 128/255 and blue 0. Bits above the lowest 24 are ignored;
    // opacity comes only from `alpha`.
    static constexpr Color hex(std::uint32_t rgb, float alpha = 1) {
        const auto channel = [rgb](int shift) { return static_cast<float>((rgb >> shift) & 0xFFU) / 255; };
        return {channel(16), channel(8), channel(0), alpha};
    }
    static constexpr Color white() { return {1, 1, 1, 1}; }

    constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

// A share of 0.25 between 0.2 and 0.6 gives 0.3.
constexpr Color mix(Color from, Color to, float share) {
    const auto channel = [share](float a, float b) { return a + (b - a) * share; };
    return {channel(from.r, to.r), channel(from.g, to.g), channel(from.b, to.b), channel(from.a, to.a)};
}

}  // namespace ombrila
