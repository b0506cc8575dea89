#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "tools/bench/usage.h"

namespace ombrila::bench {

constexpr double kMedian = 0.5;
constexpr double kHighest = 1;

/// The value of `field` that this share of the samples stays at or below. There must be a sample.
template <class Sample, class Field>
double percentile(const std::vector<Sample>& samples, double share, const Field& field) {
    std::vector<double> values;
    values.reserve(samples.size());
    for (const Sample& sample : samples) values.push_back(std::invoke(field, sample));
    std::ranges::sort(values);
    return values.at(std::min(static_cast<std::size_t>(share * values.size()), values.size() - 1));
}

inline Cost percentile(const std::vector<Cost>& costs, double share) {
    return {percentile(costs, share, &Cost::wall), percentile(costs, share, &Cost::processor)};
}

}  // namespace ombrila::bench
