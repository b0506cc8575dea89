/*
 * Fills the store from one of two sources: an encrypted JSON list in the data folder, or else a
 * built-in text with tabs. Both end in `parseGlobalData`, which picks the parser and the
 * dictionary by kind. Saving mirrors loading, with the same file name, folder and vector, so a
 * change to one needs the same change to the other.
 */
#include <stdexcept>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/utf8.h"
#include "framework/core/data/json_text.h"
#include "framework/core/data/plain_text.h"
#include "framework/core/data/strict.h"
#include "framework/core/data/tuning_data.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/game_settings.h"
#include "framework/core/kpx.h"
#include "framework/core/log/attempt.h"
#include "framework/core/utils/strings.h"
#include "framework/core/utils/utils.h"

namespace ombrila {
namespace {

// The element type follows from what `parse` returns. If one element throws, the whole list is
// lost, and the store keeps what it had under that key.
template <class Parse>
auto parseList(std::string_view list, Parse parse) {
    std::vector<decltype(parse(list))> values;
    for (const std::string_view element : strings::split(list, ",")) values.push_back(parse(element));
    return values;
}

// Gives "data/" + name, or the bare name on iOS, where the folder is empty.
std::string dataFileName(const std::string& name) {
    const std::string folder = KPXData::pathForData();
    return folder.empty() ? name : folder + "/" + name;
}

void makeDataFolder() {
    KPXFilesUtils::CreateFolder(KPXGameSettings::gameSavePath + KPXData::pathForData());
}

}  // namespace

AesVector KPXData::mainDataByte() {
    return cipher::vectorSetting("dataVector");
}

bool KPXData::loadFromCloudJson(std::string_view text) {
    return attempt("Error in loadFromCloudJson", [&] {
        const std::int64_t startedAt = KPXUtils::getTimeInMiliseconds();
        const Json list = parseJson(text);
        if (!list.is_array()) throw std::invalid_argument("The tuning list is not a JSON array");
        // Entries are stored as they are read. If the third of five is bad, the first two stay and
        // the last two are not reached. A missing member throws as well.
        for (const Json& entry : list) {
            // `plainText` lets a number be written as 5 or "5". A null becomes empty text, which
            // `parseGlobalData` ignores.
            parseGlobalData(*this, entry.at("ID").get<std::string>(), plainText(entry.at("VALUE")),
                            entry.at("TYPE").get<std::string>());
        }
        KPX::i(fmt::format("(loadFromCloudJson)Data parsing time: {}",
                           KPXUtils::getTimeInMiliseconds() - startedAt));
    });
}

void KPXData::loadFromResourceFile(const std::string& defaultName, const std::string& updatedName) {
    makeDataFolder();
    // Set only after a complete load, so an absent file, a failed decryption and a bad entry all
    // lead to the built-in text.
    bool isLoaded = false;
    attempt("Error in loadFromResourceFile", [&] {
        const auto bytes = KPXFilesUtils::readByteFromFile(KPXFilesUtils::pathOf(dataFileName(updatedName)));
        isLoaded = bytes && loadFromCloudJson(readFromDec(*bytes));
    });
    // Values from a partly read download are still in the store; the built-in ones replace those
    // of the same key and kind. This call is outside `attempt`, so a bad built-in value throws to
    // the caller.
    if (!isLoaded) parseCSVData(*this, loadFileFromResources(defaultName));
    if (KPXGameSettings* settings = KPX::mainSettings()) settings->onLoadGameSettings(*this, false);
}

void KPXData::saveToResourceFile(std::string_view text, const std::string& name) {
    makeDataFolder();
    KPXFilesUtils::writeByteToFile(writeToEnc(text), KPXGameSettings::gameSavePath + dataFileName(name));
}

std::string KPXData::loadFileFromResources(const std::string& name) {
    auto text = KPXFilesUtils::readResource("Data/" + name);
    if (!text) text = KPXFilesUtils::readResource("Data/" + name + ".txt");
    // A byte order mark left in place would become part of the first key.
    return text ? std::string(utf8::withoutByteOrderMark(*text)) : "";
}

void KPXData::parseCSVData(KPXInterfaceData& data, std::string_view text) {
    if (text.empty()) return;
    const std::int64_t startedAt = KPXUtils::getTimeInMiliseconds();
    for (const std::string_view line : linesOf(text)) {
        const auto fields = strings::split(line, "\t");
        // Columns after the third are ignored, and shorter lines or those without a key are passed
        // over. The file has the kind before the value, the call the value before the kind:
        // "speed", "f", "2.5" passes fields 0, 2, 1.
        if (fields.size() >= 3 && !fields[0].empty()) {
            parseGlobalData(data, std::string(fields[0]), fields[2], fields[1]);
        }
    }
    KPX::i(fmt::format("(loadData)Data parsing time: {}", KPXUtils::getTimeInMiliseconds() - startedAt));
}

void KPXData::parseGlobalData(KPXInterfaceData& data, const std::string& key, std::string_view value,
                              std::string_view kind) {
    // An empty value changes nothing: an earlier value stays, and a new key stays missing. A kind
    // that matches no branch below is likewise ignored without a message.
    if (value.empty()) return;
    if (kind == "a" || kind == "ai") {
        data.addIArray(key, toInt(value));
    } else if (kind == "af") {
        // Allows elements written as C++ literals: "1.5f,2f" becomes "1.5,2". A single value of
        // kind "f" gets no such treatment.
        data.addFArray(key, toFloat(strings::replaceAll(value, "f", "")));
    } else if (kind == "i") {
        data.addInt(key, strict::number<int>(value));
    } else if (kind == "f") {
        data.addFloat(key, strict::number<float>(value));
    } else if (kind == "b") {
        data.addBool(key, strict::flag(value));
    } else if (kind == "s") {
        data.addString(key, std::string(value));
    }
}

std::vector<int> KPXData::toInt(std::string_view list) {
    return parseList(list, strict::number<int>);
}

std::vector<float> KPXData::toFloat(std::string_view list) {
    return parseList(list, strict::number<float>);
}

// Unlike `strict::flag`, this never throws: exactly "1" is true, and everything else, even "true",
// is false.
std::vector<bool> KPXData::toBool(std::string_view list) {
    return parseList(list, [](std::string_view element) { return element == "1"; });
}

std::vector<std::int64_t> KPXData::toLong(std::string_view list) {
    return parseList(list, strict::number<std::int64_t>);
}

std::string KPXData::pathForData() {
    return KPXUtils::isiOS() ? "" : "data";
}

std::string KPXData::readFromDec(std::string_view bytes) {
    return cipher::decrypt(bytes, mainDataByte());
}

std::string KPXData::writeToEnc(std::string_view text) {
    return cipher::encrypt(text, mainDataByte());
}

}  // namespace ombrila
