/*
 * Turns locale names into languages and languages into names, and decides which links the game may
 * open. Both language lookups read one table in which a row's index is the enumerator's value, so
 * the table and the enum must change together. A link that passes the checks goes to the virtual
 * `launch`, whose answer is returned as it is.
 */
#include "engine/machine/device.h"

#include <algorithm>
#include <array>

#include "engine/base/errors.h"

namespace ombrila {
namespace {

struct LanguageNames {
    std::string_view name;
    /// Beginnings of locale names, between spaces.
    std::string_view locales;
};

/// In the order of `SystemLanguage`.
constexpr auto kLanguages = std::to_array<LanguageNames>({
    {"Afrikaans", " af "},
    {"Arabic", " ar "},
    {"Basque", " eu "},
    {"Belarusian", " be "},
    {"Bulgarian", " bg "},
    {"Catalan", " ca "},
    {"Chinese", " zh "},
    {"Czech", " cs "},
    {"Danish", " da "},
    {"Dutch", " nl "},
    {"English", " en C POSIX "},
    {"Estonian", " et "},
    {"Faroese", " fo "},
    {"Finnish", " fi "},
    {"French", " fr "},
    {"German", " de "},
    {"Greek", " el "},
    {"Hebrew", " he "},
    {"Hungarian", " hu "},
    {"Icelandic", " is "},
    {"Indonesian", " id "},
    {"Italian", " it "},
    {"Japanese", " ja "},
    {"Korean", " ko "},
    {"Latvian", " lv "},
    {"Lithuanian", " lt "},
    {"Norwegian", " no nb nn "},
    {"Polish", " pl "},
    {"Portuguese", " pt "},
    {"Romanian", " ro "},
    {"Russian", " ru "},
    {"SerboCroatian", " sr hr bs "},
    {"Slovak", " sk "},
    {"Slovenian", " sl "},
    {"Spanish", " es "},
    {"Swedish", " sv "},
    {"Thai", " th "},
    {"Turkish", " tr "},
    {"Ukrainian", " uk "},
    {"Vietnamese", " vi "},
    {"ChineseSimplified", " zh_CN zh_SG "},
    {"ChineseTraditional", " zh_TW zh_HK "},
    {"Hindi", " hi "},
    {"Unknown", ""},
});
// This compares only the counts: two swapped rows would still compile, so a new language must take
// the same position in both lists.
static_assert(kLanguages.size() == static_cast<std::size_t>(SystemLanguage::Unknown) + 1);

}  // namespace

SystemLanguage languageOfLocale(std::string_view locale) {
    // With its country first, then without.
    for (const char* ends : {".@", "_.@"}) {
        // The spaces allow whole words only. "zh_TW.UTF-8" becomes " zh_TW " and matches in the
        // first round; "fr_CA.UTF-8" finds nothing as " fr_CA ", then matches as " fr " in the
        // second.
        const std::string word = " " + std::string(locale.substr(0, locale.find_first_of(ends))) + " ";
        for (std::size_t index = 0; index < kLanguages.size(); ++index) {
            if (kLanguages[index].locales.find(word) != std::string_view::npos) {
                return static_cast<SystemLanguage>(index);
            }
        }
    }
    return SystemLanguage::Unknown;
}

std::string_view nameOf(SystemLanguage language) {
    return kLanguages.at(static_cast<std::size_t>(language)).name;
}

bool Device::openLink(const std::string& link) {
    const bool hasKnownScheme =
        link.starts_with("http://") || link.starts_with("https://") || link.starts_with("mailto:");
    // Unsigned, so that the bytes of UTF-8 letters, 128 and up, pass; as negative chars they would
    // be refused like spaces, tabs and line breaks.
    const bool isOneWord = std::ranges::none_of(link, [](unsigned char byte) { return byte <= ' '; });
    if (hasKnownScheme && isOneWord) return launch(link);
    reportError("Refused to open the link " + link);
    return false;
}

}  // namespace ombrila
