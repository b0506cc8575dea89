/*
 * Turns dictionary text into a Dictionary, first by the fast path and, when that refuses, by a
 * full JSON parse that adds the entries one by one.
 */
#include "game/model/loading/dictionary_json.h"

#include <nlohmann/json.hpp>

#include "framework/core/data/json_text.h"
#include "framework/core/data/strict.h"
#include "framework/core/kpx.h"
#include "game/model/loading/dictionary_fast_path.h"

namespace ombrila {
namespace {

// A missing "name", "id" or "desc" throws, but a "desc" that is null leaves the word list empty.
DictionaryPtr readEntry(const Json& object) {
    auto entry = std::make_shared<DictionaryModel>();
    object.at("name").get_to(entry->word);
    entry->wordID = strict::integer(object.at("id"));
    if (const Json& lines = object.at("desc"); !lines.is_null()) lines.get_to(entry->wordsList);
    return entry;
}

}  // namespace

std::optional<Dictionary> readDictionaryJson(std::shared_ptr<const std::string> text) {
    // The pointer is copied into the call, so the text is still at hand for the full parse below.
    if (std::optional<Dictionary> dictionary = readDictionaryFastPath(text)) return dictionary;
    const Json root = parseJsonOrNull(*text);
    if (!root.is_object()) return std::nullopt;
    const auto entries = root.find("entries");
    if (entries == root.end() || !entries->is_array()) {
        KPX::e("Error in loading dictionary from json file");
        return std::nullopt;
    }

    Dictionary dictionary;
    dictionary.reserve(entries->size());
    for (std::size_t index = 0; index < entries->size(); ++index) {
        try {
            // The entry is read completely before it is added, so one that throws leaves no
            // half-filled entry behind.
            dictionary.add(readEntry((*entries)[index]));
        } catch (const std::exception& error) {
            KPX::exc(error.what());
            KPX::w("Error in loading one dictionary ID: > " + std::to_string(index));
        }
    }
    return dictionary;
}

// The copy gives the dictionary a text that it can own.
std::optional<Dictionary> readDictionaryJson(std::string_view text) {
    return readDictionaryJson(std::make_shared<const std::string>(text));
}

}  // namespace ombrila
