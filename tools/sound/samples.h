#pragma once

#include <cmath>
#include <vector>

namespace ombrila::sound {

constexpr int kSampleRate = 44100;

/// One channel's samples; full scale is 1.
using Signal = std::vector<float>;

/// One signal for each channel, all of one length.
using Recording = std::vector<Signal>;

inline std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(std::lround(seconds * kSampleRate));
}

inline double fromDecibels(double decibels) {
    return std::pow(10, decibels / 20);
}

}  // namespace ombrila::sound
