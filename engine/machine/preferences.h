#pragma once

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <variant>

namespace ombrila {

/// Small values kept between runs in one file. Main thread only.
class Preferences {
public:
    static constexpr const char* kFileName = "preferences.json";

    /// A damaged file is reported and set aside; what could be read of it is kept.
    explicit Preferences(std::filesystem::path file);

    /// A key that is missing, or holds another type, gives the fallback; so does a whole number
    /// that does not fit into an int.
    int getInt(std::string_view key, int fallback) const;
    std::int64_t getLong(std::string_view key, std::int64_t fallback) const;
    float getFloat(std::string_view key, float fallback) const;
    std::string getText(std::string_view key, const std::string& fallback) const;
    bool has(std::string_view key) const { return values_.contains(key); }

    void setInt(const std::string& key, int value) { set(key, std::int64_t{value}); }
    void setLong(const std::string& key, std::int64_t value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setText(const std::string& key, std::string value) { set(key, std::move(value)); }
    void remove(const std::string& key);
    void clear();

    /// Writes the file atomically if anything changed. The engine also saves on pause and on quit.
    void save();

private:
    // Whole numbers are 64 bits, so that a time in seconds goes on past 2038.
    using Value = std::variant<std::int64_t, float, std::string>;

    void set(const std::string& key, Value value);
    template <class T>
    T get(std::string_view key, const T& fallback) const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool isChanged_ = false;
};

}  // namespace ombrila
