#pragma once

#include <vector>

#include "framework/core/utils/utils.h"

namespace ombrila {

/// The list must not be empty.
template <class T>
T randomElement(const std::vector<T>& list) {
    return list[KPXUtils::random(0, static_cast<int>(list.size()))];
}

}  // namespace ombrila
