#pragma once

#include <cstdint>
#include <random>

namespace ombrila {

/// A seedable source whose draws are the same on every platform. Not for secrets.
class Random {
public:
    explicit Random(std::uint64_t seed) : generator_(seed) {}

    std::uint64_t next() { return generator_(); }
    /// From `min` up to but not including `max`; `min` when there is nothing between them.
    int range(int min, int max);
    /// From `min` to `max`, both included.
    float range(float min, float max);

private:
    std::mt19937_64 generator_;
};

}  // namespace ombrila
