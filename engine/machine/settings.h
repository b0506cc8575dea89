#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>

namespace ombrila {

/// The per-build values: a JSON object whose members are texts.
class Settings {
public:
    /// Throws std::runtime_error, with one line for the user, when the file is not such an object.
    static Settings load(const std::filesystem::path& file);

    /// Replaces values key by key. Throws on a key that these settings lack, which is a misspelling.
    void overrideWith(const Settings& other);
    void set(const std::string& key, std::string value) { values_[key] = std::move(value); }

    /// Throws std::out_of_range on an unknown key.
    const std::string& text(std::string_view key) const;

private:
    std::map<std::string, std::string, std::less<>> values_;
};

}  // namespace ombrila
