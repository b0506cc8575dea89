/*
 * Turns configuration text into a number.
 */
#include "services/cloud/cloud_backend.h"

#include <charconv>

namespace ombrila {

std::int64_t RemoteValue::asInteger() const {
    std::int64_t number = 0;
    const char* const end = text.data() + text.size();
    // Parsing must reach the end: "12" gives 12, "12a" gives 0. Empty or overflowing text leaves
    // number at its initial 0.
    return std::from_chars(text.data(), end, number).ptr == end ? number : 0;
}

}  // namespace ombrila
