/*
 * Turns a record into save text and back, and holds the typed readers that records use on their
 * JSON. Writing runs getJSON, dump, encrypt and toBase64; loading undoes these in reverse order
 * and hands the parsed object to the record's fromJSON. The readers look a key up through find,
 * which tells a missing key from JSON null, and then convert: single integers keep their low bits,
 * while the array readers check the range. A value of the wrong kind throws, which ends the read
 * in progress.
 */
#include "framework/core/save/savable.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/utf8.h"
#include "framework/core/data/json_text.h"
#include "framework/core/game_settings.h"
#include "framework/core/kpx.h"
#include "framework/core/log/attempt.h"
#include "framework/core/save/cipher.h"

namespace ombrila {
namespace {

void require(bool holds, std::string_view key, const char* expected) {
    if (!holds) throw std::runtime_error("The value of \"" + std::string(key) + "\" is not " + expected);
}

// The result points into dict and is nullptr for a missing key; a key that holds JSON null gives a
// pointer to that null. JSON null as dict counts as a record without keys.
const Json* find(std::string_view key, const Json& dict) {
    if (!dict.is_object() && !dict.is_null()) throw std::runtime_error("The record is not a JSON object");
    const auto found = dict.find(key);
    return found == dict.end() ? nullptr : &*found;
}

// Cuts to the width of Integer instead of refusing: 300 read as a byte gives 300 - 256 = 44. A
// fraction such as 2.5 throws.
template <class Integer>
Integer lowBitsOf(const Json& value, std::string_view key) {
    require(value.is_number_integer(), key, "an integer");
    return static_cast<Integer>(value.get<std::int64_t>());
}

// Integer is deduced from defValue, so the type of the default sets how many bits the calling
// reader keeps.
template <class Integer>
Integer readLowBits(std::string_view key, const Json& dict, Integer defValue) {
    const Json* value = find(key, dict);
    return value ? lowBitsOf<Integer>(*value, key) : defValue;
}

// Rounds first and checks after, in the default mode with halves to even: for a byte, 255.4 gives
// 255, while 255.5 becomes 256 and throws.
template <class Integer>
Integer inRange(const Json& value, std::string_view key) {
    require(value.is_number(), key, "a list of numbers");
    // A long double holds every 64-bit integer exactly.
    const long double whole = std::nearbyint(value.get<long double>());
    using Limits = std::numeric_limits<Integer>;
    require(whole >= Limits::min() && whole <= Limits::max(), key, "in range");
    return static_cast<Integer>(whole);
}

std::string textOf(const Json& value, std::string_view key) {
    require(value.is_string() || value.is_null(), key, "text");
    return value.is_null() ? "" : value.get<std::string>();
}

// defSize counts only when the key is missing or null; a list that is there keeps its own length,
// such as 3 elements for a defSize of 5.
template <class T>
std::vector<T> readList(std::string_view key, const Json& dict, T (*convert)(const Json&, std::string_view),
                        int defSize = 0) {
    const Json* list = find(key, dict);
    if (!list || list->is_null()) return std::vector<T>(defSize);
    require(list->is_array(), key, "a list");
    std::vector<T> values;
    values.reserve(list->size());
    for (const Json& element : *list) values.push_back(convert(element, key));
    return values;
}

}  // namespace

Json JsonSerializableBase::getJSON() const {
    return nullptr;
}

std::string KPXSavable::getJSONSaveString() const {
    // One damaged letter in some text must not cost the whole save.
    const std::string text = getJSON().dump(-1, ' ', false, Json::error_handler_t::replace);
    return cipher::toBase64(cipher::encrypt(text, KPXGameSettings::encryptVector));
}

bool KPXSavable::fromJSONSaveString(KPXSavable* record, std::string_view fromJSON) {
    if (!record || fromJSON.empty()) return false;
    bool isWhole = false;
    // Decoding and parsing finish before the record is touched, and isWhole stays false on each
    // way out but the last.
    attempt("Error in fromJSONSaveString", [&] {
        const std::string text =
            cipher::decrypt(cipher::fromBase64(fromJSON), KPXGameSettings::encryptVector);
        const Json parsed = parseJsonOrNull(text);
        if (parsed.is_null()) {
            // Without its first block: decrypted with the wrong vector, that gives the right one away.
            const std::size_t skipped = std::min(text.size(), std::tuple_size_v<AesVector>);
            // The cap on skipped keeps substr within the text: 10 bytes are skipped whole, and 40
            // are logged from byte 16 on.
            return KPX::e("fromJSONSaveString dictionary save is null!!\n" +
                          utf8::encode(utf8::decode(std::string_view(text).substr(skipped))));
        }
        if (!parsed.is_object()) throw std::runtime_error("The save is not a JSON object");
        isWhole = record->fromJSON(parsed);
    });
    return isWhole;
}

int KPXSavable::readInt(std::string_view key, const Json& dict, int defValue) {
    return readLowBits(key, dict, defValue);
}

std::int64_t KPXSavable::readLong(std::string_view key, const Json& dict, std::int64_t defValue) {
    return readLowBits(key, dict, defValue);
}

std::int16_t KPXSavable::readShort(std::string_view key, const Json& dict, std::int16_t defValue) {
    return readLowBits(key, dict, defValue);
}

std::uint8_t KPXSavable::readByte(std::string_view key, const Json& dict, std::uint8_t defValue) {
    return readLowBits(key, dict, defValue);
}

bool KPXSavable::readBool(std::string_view key, const Json& dict, bool defValue) {
    const Json* value = find(key, dict);
    require(!value || value->is_boolean(), key, "true or false");
    return value ? value->get<bool>() : defValue;
}

float KPXSavable::readFloat(std::string_view key, const Json& dict, float defValue) {
    const Json* value = find(key, dict);
    require(!value || value->is_number(), key, "a number");
    return value ? value->get<float>() : defValue;
}

std::string KPXSavable::readString(std::string_view key, const Json& dict, const std::string& defValue) {
    const Json* value = find(key, dict);
    return value ? textOf(*value, key) : defValue;
}

std::vector<std::uint8_t> KPXSavable::readByteArray(std::string_view key, const Json& dict, int defSize) {
    return readList(key, dict, inRange<std::uint8_t>, defSize);
}

std::vector<std::int16_t> KPXSavable::readShortArray(std::string_view key, const Json& dict, int defSize) {
    return readList(key, dict, inRange<std::int16_t>, defSize);
}

std::vector<std::int64_t> KPXSavable::readLongArray(std::string_view key, const Json& dict, int defSize) {
    return readList(key, dict, inRange<std::int64_t>, defSize);
}

std::vector<std::uint16_t> KPXSavable::readUShortArray(std::string_view key, const Json& dict, int defSize) {
    return readList(key, dict, inRange<std::uint16_t>, defSize);
}

std::vector<std::uint32_t> KPXSavable::readUIntArray(std::string_view key, const Json& dict, int defSize) {
    return readList(key, dict, inRange<std::uint32_t>, defSize);
}

std::vector<int> KPXSavable::readIntArray(std::string_view key, const Json& dict) {
    return readIntList(key, dict);
}

std::vector<int> KPXSavable::readIntList(std::string_view key, const Json& dict) {
    return readList(key, dict, inRange<int>);
}

// Unlike readByteArray, this cuts and does not round: 300 gives 44 here and throws there, while
// 2.6 throws here and gives 3 there.
std::vector<std::uint8_t> KPXSavable::readByteList(std::string_view key, const Json& dict) {
    return readList(key, dict, lowBitsOf<std::uint8_t>);
}

std::vector<std::string> KPXSavable::readStringList(std::string_view key, const Json& dict) {
    return readList(key, dict, textOf);
}

std::map<std::string, std::string> KPXSavable::readDictionaryArray(std::string_view key, const Json& dict) {
    std::map<std::string, std::string> texts;
    // The copy needs a name: items() only refers to it, and a temporary in the loop header could
    // be gone before the first pass.
    const Json object = readDictionary(key, dict);
    for (const auto& member : object.items()) texts[member.key()] = textOf(member.value(), member.key());
    return texts;
}

Json KPXSavable::readDictionary(std::string_view key, const Json& dict) {
    const Json* object = findNonNull(key, dict);
    require(!object || object->is_object(), key, "an object");
    return object ? *object : Json::object();
}

// A null record writes no key, and readObject turns the missing key back into null.
void KPXSavable::addObjectToDict(const std::string& key, const JsonSerializableBase* record, Json& dict) {
    if (record) dict[key] = record->getJSON();
}

void KPXSavable::addIntArrayToDict(const std::string& key, const std::vector<int>& values, Json& dict) {
    dict[key] = values;
}

const Json* KPXSavable::findNonNull(std::string_view key, const Json& dict) {
    const Json* value = find(key, dict);
    return value && !value->is_null() ? value : nullptr;
}

// Keeps the loop out of the header's templates, where Json is only declared and cannot be
// iterated.
void KPXSavable::forEachElement(std::string_view key, const Json& dict,
                                const std::function<void(const Json&)>& visit) {
    const Json* list = findNonNull(key, dict);
    if (!list) return;
    require(list->is_array(), key, "a list");
    for (const Json& element : *list) visit(element);
}

// Replaces what the key held. Fill the list before adding another key to dict: ordered_json keeps
// its members in a vector, and growing it can leave the reference dangling.
Json& KPXSavable::startList(const std::string& key, Json& dict) {
    return dict[key] = Json::array();
}

// A null record adds no element, so a, null, b become a list of two.
void KPXSavable::append(const JsonSerializableBase* record, Json& list) {
    if (record) list.push_back(record->getJSON());
}

}  // namespace ombrila
