#pragma once

#include <cmath>
#include <random>
#include <string_view>

namespace scenes {

/// Random numbers that depend only on a text, and are the same with every standard library.
class Dice {
public:
    explicit Dice(std::string_view seed) {
        std::seed_seq sequence(seed.begin(), seed.end());
        engine_.seed(sequence);
    }

    double between(double low, double high) {
        return std::lerp(low, high, static_cast<double>(engine_()) / std::mt19937::max());
    }
    bool chance(double probability) { return between(0, 1) < probability; }

private:
    std::mt19937 engine_;
};

}  // namespace scenes
