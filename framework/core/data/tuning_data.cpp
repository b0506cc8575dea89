/*
 * Looks up tuning values by key. The getters share one lookup, which logs a miss and returns null;
 * the scalar getters then turn null into the caller's default, while the list getters pass it on.
 */
#include "framework/core/data/tuning_data.h"

#include <fmt/format.h>

#include "framework/core/kpx.h"

namespace ombrila {
namespace {

// The maps compare transparently, so a string_view finds its entry without a temporary string. The
// pointer leads into the map: adding the same key again replaces the value behind it.
template <class T>
const T* lookUp(const KPXInterfaceData::Values<T>& values, std::string_view key, const char* getter) {
    if (const auto found = values.find(key); found != values.end()) return &found->second;
    KPX::w(fmt::format("{} with key: {} doesn't exist!", getter, key));
    return nullptr;
}

// Tests the pointer and not the value, so a stored 0, false or empty text is returned and does not
// give way to the default.
template <class T>
T valueOr(const T* value, const T& defValue) {
    return value ? *value : defValue;
}

// A position outside the list gives the default without a warning; only a missing key is logged.
// In a list of 3, positions 0 to 2 are valid, and -1 and 3 give the default.
template <class T>
T elementOr(const std::vector<T>* list, int position, T defValue) {
    return list && position >= 0 && position < std::ssize(*list) ? (*list)[position] : defValue;
}

template <class T>
void logAll(const KPXInterfaceData::Values<T>& values) {
    for (const auto& [key, value] : values) KPX::i(key + " = " + textForm(value));
}

// Chosen over the general form for lists, being the more specialised template.
template <class T>
void logAll(const KPXInterfaceData::Values<std::vector<T>>& lists) {
    for (const auto& [key, list] : lists) KPX::i(fmt::format("{} = {}", key, fmt::join(list, ", ")));
}

}  // namespace

std::string KPXInterfaceData::getString(std::string_view key, const std::string& defValue) const {
    return valueOr(lookUp(dictionaryString, key, "getString"), defValue);
}

int KPXInterfaceData::getInt(std::string_view key, int defValue) const {
    return valueOr(lookUp(dictionaryInt, key, "getInt"), defValue);
}

float KPXInterfaceData::getFloat(std::string_view key, float defValue) const {
    return valueOr(lookUp(dictionaryFloat, key, "getFloat"), defValue);
}

bool KPXInterfaceData::getBool(std::string_view key, bool defValue) const {
    return valueOr(lookUp(dictionaryBool, key, "getBool"), defValue);
}

// Null means that the key is missing; a list that is present but empty gives a pointer to it.
const std::vector<int>* KPXInterfaceData::getIArray(std::string_view key) const {
    return lookUp(dictionaryIntArray, key, "getIArray");
}

const std::vector<float>* KPXInterfaceData::getFArray(std::string_view key) const {
    return lookUp(dictionaryFloatArray, key, "getFArray");
}

int KPXInterfaceData::getIArrayValue(std::string_view key, int position, int defValue) const {
    return elementOr(getIArray(key), position, defValue);
}

float KPXInterfaceData::getFArrayValue(std::string_view key, int position, float defValue) const {
    return elementOr(getFArray(key), position, defValue);
}

void KPXInterfaceData::logValues() const {
    logAll(dictionaryString);
    logAll(dictionaryInt);
    logAll(dictionaryFloat);
    logAll(dictionaryBool);
    logAll(dictionaryIntArray);
    logAll(dictionaryFloatArray);
}

}  // namespace ombrila
