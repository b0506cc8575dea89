/*
 * Loads one language's CSV table into a map and answers lookups by key from it, filling
 * placeholders where asked. A load goes from the choice of language through readTable to
 * parseTable, and replaces the map only when parsing has succeeded. The load count rises at the
 * same moment, which is how LocalizedText notices that its text is out of date. The list of
 * offered languages is separate: it is filled through addLang and does not limit what can be
 * loaded.
 */
#include "framework/ui/text/localization.h"

#include <algorithm>
#include <map>
#include <optional>

#include "engine/base/run_end.h"
#include "framework/core/data/byte_reader.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/kpx.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/core/utils/strings.h"

namespace ombrila {
namespace {

using Table = std::map<std::string, std::string, std::less<>>;
using Languages = KPXLocalization;

// The defaults are empty strings rather than null, because the getters build a std::string from
// them.
struct Language {
    std::string_view id;
    const char* nativeName = "";
    const char* code = "";
};

// The id also names the table's file, so German is read from "Localization/Localization -
// Germany.csv". Changing an id would cut the language off from its file.
constexpr Language LANGUAGE_DICTIONARY[] = {
    {Languages::RUSSIAN, "Русский", "RU"},
    {Languages::ENGLISH, "English", "EN"},
    {Languages::GERMAN, "Deutsche", "DE"},
    {Languages::JAPANESE, "日本語", "JP"},
    {Languages::SPANISH, "Español", "ES"},
    {Languages::FRENCH, "Français", "FR"},
    {Languages::PORTUGUESE, "Português", "PT"},
    {Languages::CHINESESIMPLY, "中文 (简体)", "ZNS"},
    {Languages::CHINESETRAD, "中文 (繁體)", "ZNT"},
    {Languages::DANISH, "Dansk", "DK"},
    {Languages::ITALIANO, "Italiano", "IT"},
    {Languages::POLISH, "Polski", "PL"},
    {Languages::UKRAINIAN, "Українська", "UA"},
    {Languages::HINDI, "हिन्दू", "IN"},
    {"Korean", "Koreanski"},
    {"Turkish", "Turkish"},
    {"Dutch", "Dutch"},
    {"Swedish", "Swedish"},
};

constexpr std::int64_t kNoNumber = -1;

Table mDictionary;
// Not reset with the texts at the end of a run: a count that started again could match one that a
// text still remembers.
int tablesLoaded = 0;
std::vector<std::string> mLanguages;

const OnRunEnd forgetTexts{[] {
    mDictionary.clear();
    mLanguages.clear();
}};

Language languageOf(std::string_view id) {
    const auto* found = std::ranges::find(LANGUAGE_DICTIONARY, id, &Language::id);
    return found == std::end(LANGUAGE_DICTIONARY) ? Language{} : *found;
}

// An id with a path separator counts as a missing table, so loadLocalization goes on to English.
std::optional<std::string> readTable(const std::string& language) {
    // The language comes from the save file, and must not lead to any other file.
    if (language.find_first_of("/\\") != std::string::npos) return std::nullopt;
    return KPXFilesUtils::readResource("Localization/Localization - " + language + ".csv");
}

std::optional<Table> parseTable(std::string bytes) {
    KPXByteReader reader{std::move(bytes)};
    const std::vector<std::string>* record = reader.ReadCSV();
    // The first record is the header. It is only checked for two columns, and its contents are not
    // used.
    if (!record || record->size() < 2) return std::nullopt;

    Table table;
    while ((record = reader.ReadCSV()) && !record->empty()) {
        const std::string& key = record->front();
        // Column 0 is the key and column 1 the text; further columns are ignored, and a record
        // without a key or a text column is skipped.
        if (record->size() < 2 || key.empty()) continue;
        // emplace does not overwrite, so the first text of a repeated key stays.
        if (!table.emplace(key, (*record)[1]).second) KPX::e("Localization key " + key + " is repeated");
    }
    return table;
}

}  // namespace

std::string KPXLocalization::Get(std::string_view key) {
    // A missing key and a key with an empty text look the same to the caller.
    const auto found = mDictionary.find(key);
    return found == mDictionary.end() ? std::string{} : found->second;
}

std::vector<std::string> KPXLocalization::getAllKeys() {
    std::vector<std::string> keys;
    for (const auto& entry : mDictionary) keys.push_back(entry.first);
    return keys;
}

void KPXLocalization::loadLocalization(std::string languageToLoad) {
    // Without a KPX instance there is no config; an empty argument then means English, and no
    // fallback is recorded.
    KPXSavableGameConfig* config = KPX::instance() ? KPX::conf() : nullptr;
    if (languageToLoad.empty()) languageToLoad = config ? config->language : ENGLISH;
    KPX::i("Loading localization for " + languageToLoad);

    std::optional<std::string> bytes = readTable(languageToLoad);
    if (!bytes) {
        KPX::e("Localization for " + languageToLoad + " doesn't exist! Loading default english...");
        // Recorded in the config, so the next call without an argument asks for English straight
        // away.
        if (config) config->language = ENGLISH;
        bytes = readTable(ENGLISH);
    }
    // If English is missing too, or the table does not parse, the previous texts and the count
    // stay as they were.
    if (std::optional<Table> table = bytes ? parseTable(std::move(*bytes)) : std::nullopt) {
        mDictionary = std::move(*table);
        ++tablesLoaded;
    }
}

int KPXLocalization::tableVersion() {
    return tablesLoaded;
}

void KPXLocalization::addLang(const std::string& lang) {
    // Adding a language twice has no effect, and the list keeps the order of adding.
    if (std::ranges::find(mLanguages, lang) == mLanguages.end()) mLanguages.push_back(lang);
}

const std::vector<std::string>& KPXLocalization::getAvailableLangs() {
    return mLanguages;
}

std::string KPXLocalization::getLanguageName(std::string_view langID) {
    return languageOf(langID).nativeName;
}

std::string KPXLocalization::getLanguageCode(std::string_view langID) {
    return languageOf(langID).code;
}

std::string KPXLoc::Get(std::string_view key, int value) {
    // The key "tip" with the value 3 looks up "tip_3".
    return Get(std::string(key) + "_" + std::to_string(value));
}

std::string KPXLoc::GetFormated(std::string_view key, std::string_view value) {
    return KPXExtensions::localise(key, value, "%@");
}

std::string KPXLoc::GetFormated(std::string_view key, std::int64_t value) {
    // With the text "Level %1% done", 5 gives "Level 5 done" and -1 gives "Level done". For -1 the
    // sign includes the space, so no double space is left behind.
    return value == kNoNumber ? KPXExtensions::localise(key, "", " %1%")
                              : KPXExtensions::localise(key, std::to_string(value), "%1%");
}

std::string KPXExtensions::localise(std::string_view key, std::string_view value,
                                    std::string_view specialSign) {
    return strings::replaceAll(localise(key), specialSign, value);
}

}  // namespace ombrila
