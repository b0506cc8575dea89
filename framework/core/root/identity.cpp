/*
 * Gives the player an ID that lives in the game config, and works out a country code from the
 * device language. attachID keeps an ID that is long enough and otherwise has generateString join
 * a platform prefix with a device, a time and a random part. It reads configGame, so a config must
 * exist before the call. The country code is found on first use and cached in countryCode.
 */
#include <algorithm>

#include "engine/base/utf8.h"
#include "engine/engine.h"
#include "framework/core/kpx.h"
#include "framework/core/save/savable_game_config.h"
#include "framework/core/utils/country.h"
#include "framework/core/utils/strings.h"
#include "framework/core/utils/utils.h"

namespace ombrila {
namespace {

constexpr const char* kNoID = "WRONG_UNIQUE_ID";
constexpr std::size_t kShortestID = 6;

// Signs are removed before the cut, so "ab-12.cd" gives "ab12c" and not "ab-12". A short
// identifier gives a shorter part.
std::string devicePart(std::string identifier) {
    constexpr std::size_t kLength = 5;
    std::erase_if(identifier,
                  [](char sign) { return sign == '-' || sign == '.' || sign == ',' || sign == '_'; });
    return std::string(utf8::slice(identifier, 0, kLength));
}

/// The eight digits before the last of the Unix time.
std::string timePart() {
    constexpr std::size_t kLength = 8;
    // A time of 1712345678 loses its last digit, leaving 171234567, and the part is 71234567.
    std::string digits = std::to_string(KPXUtils::getTimeInSeconds());
    digits.pop_back();
    return digits.substr(digits.size() - std::min(kLength, digits.size()));
}

std::string randomPart() {
    constexpr std::size_t kLength = 8;
    constexpr std::string_view kAlphabet = "abcdefghijklnouqprstxyzABCDEFGHIJKLNOPQRSTUVWXYZ012345689";
    std::string part(kLength, ' ');
    for (char& sign : part) sign = kAlphabet[KPXUtils::random(0, static_cast<int>(kAlphabet.size()))];
    return part;
}

}  // namespace

void KPX::attachID() {
    // A reference into the config, so a new ID stays in memory until the config is next saved.
    std::string& userID = configGame->userID;
    if (utf8::length(userID) < kShortestID) {
        userID = generateString();
        i("New User ID Generated");
    } else {
        i(KPXUtils::isEditor() ? "User ID Correct: " + userID : "User ID Correct");
    }
}

std::string KPX::generateString() {
    const Device& device = engine().device();
    if (device.identifier.empty()) return kNoID;
    const std::string joined = devicePart(device.identifier) + timePart() + randomPart();
    switch (device.platform) {
        case Platform::Android: return "KPX_AND_" + joined;
        case Platform::iOS: return "KPX_IOS_" + joined;
        case Platform::Desktop: return "KPX_DSK_" + joined;
        // The editor's joined ID is only logged; the result is kNoID.
        case Platform::Editor: e("ID: " + joined); break;
    }
    return kNoID;
}

std::string KPX::UniqueID() {
    const KPXSavableGameConfig* config = conf();
    return config ? config->userID : "";
}

std::string KPX::country() {
    return instance() ? instance()->getCountry() : kNoCountry;
}

const std::string& KPX::getCountry() {
    // Until a code other than kNoCountry is found, each call works it out again.
    if (!isCountrySet()) {
        countryCode = KPXOtherUtils::ToCountryCode(engine().device().language);
        i("Active countryCode: " + countryCode);
    }
    return countryCode;
}

bool KPX::isCountrySet() const {
    return !countryCode.empty() && !strings::contains(countryCode, kNoCountry);
}

}  // namespace ombrila
