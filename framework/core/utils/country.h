#pragma once

#include <string>

#include "engine/machine/device.h"

namespace ombrila {

class KPXOtherUtils {
public:
    /// The framework's two-letter code for a language; "US" for one that it does not know.
    static std::string ToCountryCode(SystemLanguage language);
};

}  // namespace ombrila
