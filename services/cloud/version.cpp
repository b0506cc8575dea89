/*
 * Splits versions into lists of numbers and compares these from the left, so that 1.10 is newer
 * than 1.9, which a comparison of text would get wrong.
 */
#include "services/cloud/version.h"

#include <algorithm>
#include <charconv>
#include <vector>

namespace ombrila {
namespace {

/// Empty when the text is no version.
std::vector<unsigned long> numbersOf(std::string_view version) {
    std::vector<unsigned long> numbers;
    const char* const end = version.data() + version.size();
    for (const char* start = version.data();;) {
        // Fails on an empty part, so "1..2", "1." and "" are no versions.
        const auto [next, error] = std::from_chars(start, end, numbers.emplace_back());
        if (error != std::errc{}) return {};
        if (next == end) return numbers;
        if (*next != '.') return {};
        start = next + 1;
    }
}

}  // namespace

bool isOlderVersion(std::string_view version, std::string_view than) {
    auto left = numbersOf(version);
    auto right = numbersOf(than);
    if (left.empty() || right.empty()) return false;
    const std::size_t length = std::max(left.size(), right.size());
    // Without the padding with zeros, the shorter list would be the smaller one, and 1.2 would
    // count as older than 1.2.0.
    left.resize(length);
    right.resize(length);
    return left < right;
}

}  // namespace ombrila
