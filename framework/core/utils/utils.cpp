/*
 * Gathers small helpers for the rest of the game, most of which pass straight on to the engine,
 * `KPX` or the string functions. Those that do more mainly normalise their input or guard against
 * null. The only state they touch belongs to others: the engine's time scale, the saved language
 * and the nodes and components handed in.
 */
#include "framework/core/utils/utils.h"

#include <algorithm>
#include <filesystem>
#include <initializer_list>
#include <istream>
#include <iterator>

#include "engine/engine.h"
#include "framework/core/kpx.h"
#include "framework/core/save/cipher.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/core/utils/strings.h"

namespace ombrila {
namespace {

// Expects upper case and looks for the code anywhere in the text, so "EN-GB" is English. The lists
// are tried in order, and the first match wins: "DE-US" is English too. Null means that no list
// matched.
const char* languageOfCountry(const std::string& code) {
    const auto isAnyOf = [&](std::initializer_list<const char*> countries) {
        return std::ranges::any_of(countries,
                                   [&](const char* part) { return strings::contains(code, part); });
    };
    if (isAnyOf({"EN", "AU", "GB", "US", "CA"})) return "English";
    if (isAnyOf({"RU"})) return "Russian";
    if (isAnyOf({"AT", "DE"})) return "Germany";
    return nullptr;
}

}  // namespace

int KPXUtils::random(int min, int max) {
    return engine().random().range(min, max);
}

float KPXUtils::random(float min, float max) {
    return engine().random().range(min, max);
}

bool KPXUtils::isDevVersion() {
    return KPX::isDeveloperVersion();
}

bool KPXUtils::isReleaseVersion() {
    return KPX::isRelease();
}

int KPXUtils::getSceneID() {
    return KPX::instance() ? KPX::instance()->activeSceneId() : 0;
}

void KPXUtils::updateTime(float newTime) {
    // This scale is shared: camera shakes hold still below 0.1, and below 0.01 the particle
    // simulation script goes over to unscaled time.
    engine().time().scale = newTime;
}

std::string KPXUtils::getUniqueID() {
    return KPX::UniqueID();
}

bool KPXUtils::isLanguageSet(std::string_view lang) {
    const char* language = languageOfCountry(strings::asciiUpper(lang));
    // The config is asked for only when the language is known; without a config the answer is
    // false as well, and nothing is set.
    KPXSavableGameConfig* config = language ? KPX::conf() : nullptr;
    if (config) config->updateLanguage(language);
    return config != nullptr;
}

bool KPXUtils::isSmallLanguage(std::string_view lang) {
    const std::string id = strings::asciiLower(lang);
    return id == "japanese" || id == "chinesesimply" || id == "chinesetraditional" || id == "hindi";
}

bool KPXUtils::isEmptyGridItem(std::string_view letter) {
    // The check for an empty text must come first, as `front` has no defined result on one.
    return letter.empty() || letter.front() == '\0' || letter == " " || letter == "0";
}

void KPXUtils::setActive(Node* go, bool isActive) {
    // A node that is already in the wanted state is left alone, so repeated calls do not switch it
    // again.
    if (go && go->isAlive() && go->isActive() != isActive) go->setActive(isActive);
}

void KPXUtils::StopAllCoroutines(Component* parentToStop) {
    if (parentToStop) parentToStop->stopRoutines();
}

std::string KPXUtils::Base64Decode(std::string_view base64EncodedData) {
    return cipher::fromBase64(base64EncodedData);
}

std::string KPXUtils::getExtension(std::string_view fileNameOrPath) {
    const std::string extension = std::filesystem::path(fileNameOrPath).extension().string();
    // "a.tar.gz" gives "gz", and ".profile" gives nothing, since a leading dot belongs to the
    // name. `substr(1)` would throw on an empty extension.
    return extension.empty() ? extension : extension.substr(1);
}

std::string KPXUtils::readAllBytes(std::istream& reader) {
    // Reads from the stream's current position to its end, white space included, which `>>` would
    // skip.
    return {std::istreambuf_iterator<char>(reader), {}};
}

}  // namespace ombrila
