#pragma once

#include <span>
#include <string_view>

namespace ombrila::fuzz {

class Stand;

/// One kind of file that the game reads and cannot trust.
struct Target {
    /// Also the name of its folder of seeds.
    const char* name;
    void (*readAndUse)(Stand& stand, std::string_view input);

    /// Has the game read the input as such a file, and play on with it. Any input must pass: an
    /// exception is a finding, like a sanitizer's report. A stand serves one target only.
    void feed(Stand& stand, std::string_view input) const;
};

std::span<const Target> targets();

}  // namespace ombrila::fuzz
