/*
 * Loads a JSON object into a map of typed values, answers lookups from that map, and writes it
 * back on `save`. Changes go through `set`, `remove` or `clear`, which raise `isChanged_` only
 * when something really differs, so that `save` can skip the disk. Loading takes over just the
 * entries whose type and range fit, and raises the flag too when it had to drop some.
 */
#include "engine/machine/preferences.h"

#include <limits>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/base/errors.h"
#include "engine/base/files.h"

namespace ombrila {
namespace {

/// A few hundred small values at most.
constexpr std::size_t kLargestPreferences = std::size_t{1} << 20U;

bool isLong(const nlohmann::json& value) {
    // The parser stores whole numbers without a minus as unsigned, so those above
    // 9223372036854775807 must be turned away before the cast, which would make them negative.
    if (value.is_number_unsigned())
        return value.get<std::uint64_t>() <= std::numeric_limits<std::int64_t>::max();
    return value.is_number_integer();
}

template <class Number>
bool fits(const nlohmann::json& value) {
    // Compared as a double, before any narrowing: 1e39 is beyond a float and is dropped.
    const auto number = value.get<double>();
    return number >= std::numeric_limits<Number>::lowest() && number <= std::numeric_limits<Number>::max();
}

}  // namespace

Preferences::Preferences(std::filesystem::path file) : file_(std::move(file)) {
    std::error_code error;
    if (!std::filesystem::exists(file_, error)) return;

    const auto json =
        nlohmann::json::parse(readFile(file_, kLargestPreferences).value_or(""), nullptr, false);
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            if (isLong(value)) values_[key] = value.get<std::int64_t>();
            if (value.is_number_float() && fits<float>(value)) values_[key] = value.get<float>();
            if (value.is_string()) values_[key] = value.get<std::string>();
        }
    }
    // A skipped entry, such as true, null or a list, leaves the map smaller than the object, which
    // is how partial damage shows.
    if (!json.is_object() || values_.size() != json.size()) {
        reportError("The preferences in " + file_.string() + " are damaged, and were set aside");
        setAside(file_);
        isChanged_ = true;
    }
}

template <class T>
T Preferences::get(std::string_view key, const T& fallback) const {
    const auto found = values_.find(key);
    const T* value = found == values_.end() ? nullptr : std::get_if<T>(&found->second);
    return value ? *value : fallback;
}

int Preferences::getInt(std::string_view key, int fallback) const {
    const std::int64_t value = get(key, std::int64_t{fallback});
    // A stored 3000000000 gives the fallback, not a wrapped number.
    return std::in_range<int>(value) ? static_cast<int>(value) : fallback;
}

std::int64_t Preferences::getLong(std::string_view key, std::int64_t fallback) const {
    return get(key, fallback);
}

float Preferences::getFloat(std::string_view key, float fallback) const {
    return get(key, fallback);
}

std::string Preferences::getText(std::string_view key, const std::string& fallback) const {
    return get(key, fallback);
}

void Preferences::set(const std::string& key, Value value) {
    const auto [entry, isNew] = values_.try_emplace(key, value);
    // `try_emplace` leaves an existing entry alone, so the old value can still be compared here.
    isChanged_ = isChanged_ || isNew || entry->second != value;
    entry->second = std::move(value);
}

void Preferences::remove(const std::string& key) {
    if (values_.erase(key) > 0) isChanged_ = true;
}

void Preferences::clear() {
    isChanged_ = isChanged_ || !values_.empty();
    values_.clear();
}

void Preferences::save() {
    if (!isChanged_) return;
    auto json = nlohmann::json::object();
    for (const auto& entry : values_) {
        std::visit([&](const auto& value) { json[entry.first] = value; }, entry.second);
    }
    guarded([&] {
        writeAtomically(file_, json.dump(1, ' ', false, nlohmann::json::error_handler_t::replace));
        // Reached only when the write did not throw; otherwise the flag stays up and the next save
        // tries again.
        isChanged_ = false;
    });
}

}  // namespace ombrila
