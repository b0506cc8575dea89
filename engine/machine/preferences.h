#pragma once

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

    /// A key that is missing, or holds another type, gives the fallback.
    int getInt(std::string_view key, int fallback) const;
    float getFloat(std::string_view key, float fallback) const;
    std::string getText(std::string_view key, const std::string& fallback) const;
    bool has(std::string_view key) const { return values_.contains(key); }

    void setInt(const std::string& key, int value) { set(key, value); }
    void setFloat(const std::string& key, float value) { set(key, value); }
    void setText(const std::string& key, std::string value) { set(key, std::move(value)); }
    void remove(const std::string& key);
    void clear();

    /// Writes the file atomically if anything changed. The engine also saves on pause and on quit.
    void save();

private:
    using Value = std::variant<int, float, std::string>;

    void set(const std::string& key, Value value);
    template <class T>
    T get(std::string_view key, const T& fallback) const;

    std::filesystem::path file_;
    std::map<std::string, Value, std::less<>> values_;
    bool isChanged_ = false;
};

}  // namespace ombrila
