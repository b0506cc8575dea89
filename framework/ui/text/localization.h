#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ombrila {

/// The text table of the interface language, and the languages that the game offers. Main thread only.
class KPXLocalization {
public:
    static constexpr const char* ENGLISH = "English";
    static constexpr const char* POLISH = "Polski";
    static constexpr const char* RUSSIAN = "Russian";
    static constexpr const char* UKRAINIAN = "Ukrainian";
    static constexpr const char* JAPANESE = "Japanese";
    static constexpr const char* SPANISH = "Spain";
    static constexpr const char* FRENCH = "French";
    static constexpr const char* GERMAN = "Germany";
    static constexpr const char* PORTUGUESE = "Portugues";
    static constexpr const char* CHINESESIMPLY = "ChineseSimply";
    static constexpr const char* CHINESETRAD = "ChineseTraditional";
    static constexpr const char* DANISH = "Danish";
    static constexpr const char* ITALIANO = "Italiano";
    static constexpr const char* HINDI = "Hindi";

    /// Empty for a key that the table lacks.
    static std::string Get(std::string_view key);
    static std::vector<std::string> getAllKeys();

    /// Loads the table of that language, or with none that of the player's. A language without a
    /// table makes English the player's language; a table without a header changes nothing.
    static void loadLocalization(std::string languageToLoad = {});
    static void changeLanugage() { loadLocalization(); }
    /// Changes whenever a table is loaded.
    static int tableVersion();

    static void addLang(const std::string& lang);
    static const std::vector<std::string>& getAvailableLangs();
    static int getLangsCount() { return static_cast<int>(getAvailableLangs().size()); }
    /// The language's name in itself, and its short code; empty for an unknown one.
    static std::string getLanguageName(std::string_view langID);
    static std::string getLanguageCode(std::string_view langID);
};

/// Texts by key, with their placeholders filled.
class KPXLoc {
public:
    static std::string Get(std::string_view key) { return KPXLocalization::Get(key); }
    /// One of the series key_0, key_1 and so on.
    static std::string Get(std::string_view key, int value);
    /// Replaces every "%@".
    static std::string GetFormated(std::string_view key, std::string_view value);
    /// Replaces every "%1%"; the value -1 removes it, with the space before it.
    static std::string GetFormated(std::string_view key, std::int64_t value);
};

namespace KPXExtensions {

inline std::string localise(std::string_view key) {
    return KPXLocalization::Get(key);
}
/// With every `specialSign` replaced by the value.
std::string localise(std::string_view key, std::string_view value, std::string_view specialSign);

}  // namespace KPXExtensions

}  // namespace ombrila
