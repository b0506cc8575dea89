#pragma once

#include <algorithm>
#include <cstdint>
#include <string_view>

#include "framework/core/save/savable.h"

namespace ombrila {

/// Reads a count or a time, held to a size that leaves room for the sums that it goes into. Only a
/// damaged save has one near the limit.
inline std::int64_t readAmount(std::string_view key, const Json& json, std::int64_t fallback = 0) {
    constexpr std::int64_t kLargest = 1'000'000'000'000'000;
    return std::clamp(KPXSavable::readLong(key, json, fallback), -kLargest, kLargest);
}

}  // namespace ombrila
