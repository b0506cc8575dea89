/*
 * Reads a flat JSON object into a map of texts that other settings can override, and reports
 * problems by throwing.
 */
#include "engine/machine/settings.h"

#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"

namespace ombrila {

Settings Settings::load(const std::filesystem::path& file) {
    const auto bytes = readFile(file);
    if (!bytes) throw std::runtime_error(fmt::format("cannot read the settings file {}", file.string()));
    // With exceptions off, malformed input gives a discarded value, which is no object and so
    // fails the next check.
    const auto json = nlohmann::json::parse(*bytes, nullptr, false);
    if (!json.is_object()) {
        throw std::runtime_error(fmt::format("the settings file {} is not a JSON object", file.string()));
    }
    Settings settings;
    for (const auto& [key, value] : json.items()) {
        if (!value.is_string()) {
            throw std::runtime_error(fmt::format("the setting {:?} in {} is not a text", key, file.string()));
        }
        settings.set(key, value);
    }
    return settings;
}

void Settings::overrideWith(const Settings& other) {
    for (const auto& [key, value] : other.values_) {
        // Works in key order without rolling back: keys before an unknown one are already replaced
        // when it throws.
        if (!values_.contains(key)) throw std::runtime_error(fmt::format("there is no setting {:?}", key));
        set(key, value);
    }
}

const std::string& Settings::text(std::string_view key) const {
    const auto found = values_.find(key);
    if (found == values_.end()) throw std::out_of_range(fmt::format("the setting {:?} is missing", key));
    // A reference into the map, so a later `set` of this key changes the text behind it.
    return found->second;
}

}  // namespace ombrila
