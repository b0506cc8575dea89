#pragma once

#include <string_view>

namespace ombrila {

/// Compares number by number, a missing one counting as 0. False when either text is anything
/// but numbers between dots, so that a slip in the configuration locks nobody out.
bool isOlderVersion(std::string_view version, std::string_view than);

}  // namespace ombrila
