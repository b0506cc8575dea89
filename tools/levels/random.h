#pragma once

#include <cstdint>
#include <random>
#include <utility>

namespace ombrila::levels {

/// Draws that are the same on every machine, which the standard's distributions and std::shuffle are not.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine_{seed} {}

    int below(int limit) { return static_cast<int>(engine_() % limit); }

    template <class List>
    void shuffle(List& list) {
        for (int left = static_cast<int>(list.size()); left > 1; --left)
            std::swap(list[left - 1], list[below(left)]);
    }

private:
    std::mt19937 engine_;
};

}  // namespace ombrila::levels
