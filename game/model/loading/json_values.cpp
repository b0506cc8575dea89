/*
 * Reads single values out of JSON leniently: most readers here go through the value's plain text,
 * and what is absent or does not parse becomes an empty string, 0 or false.
 */
#include <nlohmann/json.hpp>

#include "framework/core/data/plain_text.h"
#include "framework/core/kpx.h"
#include "framework/core/utils/strings.h"
#include "game/model/loading/data_loader.h"

namespace ombrila {

std::string JSONUtils::getString(const Json& object, std::string_view key) {
    const auto found = object.find(key);
    return found == object.end() ? std::string{} : plainText(*found);
}

int JSONUtils::getInt(const Json& object, std::string_view key) {
    return KPX::fromJsonToInt(key, object);
}

std::int64_t JSONUtils::getLong(const Json& object, std::string_view key) {
    return strings::toNumber<std::int64_t>(getString(object, key)).value_or(0);
}

// Only the word "true", in any case and with blanks around it, counts; "yes" gives false.
bool JSONUtils::getBool(const Json& object, std::string_view key) {
    return strings::asciiLower(strings::trim(getString(object, key))) == "true";
}

// The checks come before the element is touched, so a bad index gives 0.
int JSONUtils::getArrayInt(const Json& array, int index) {
    if (!array.is_array() || index < 0 || index >= std::ssize(array)) return 0;
    return strings::toNumber<int>(plainText(array[index])).value_or(0);
}

}  // namespace ombrila
