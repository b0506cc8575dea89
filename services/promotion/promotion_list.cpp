/*
 * Keeps the remote list of promoted games as JSON text in the preferences and turns it into
 * entries whose pictures are on disk. `listed` reads the text anew at each call, and `parse`
 * filters the result while asking the cloud for pictures not yet there. File names derive from the
 * entry's link, so checking, fetching and loading agree on one name.
 */
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "framework/core/data/json_text.h"
#include "framework/core/data/strict.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/game_settings.h"
#include "framework/core/kpx.h"
#include "framework/core/log/attempt.h"
#include "framework/core/utils/strings.h"
#include "services/cloud/cloud.h"
#include "services/promotion/our_ads.h"

namespace ombrila {
namespace {

constexpr const char* kParseFailed = "Error in parse updateRemoteSettings";

// `at` throws for a missing member, and so does a text member of another type; the caller's
// `attempt` then ends the reading.
OurAds entryFrom(const Json& entry) {
    return {.gameName = entry.at("game"),
            .priority = strict::integer(entry.at("priority")),
            .gameLinkIOS = entry.at("ios"),
            .gameLinkAndroid = entry.at("android"),
            .photoAndroid = entry.at("photoAndroid"),
            .photoIOS = entry.at("photoiOS")};
}

}  // namespace

std::string OurAds::getImageLinkAsFileName() const {
    std::string name = photoAndroid;
    // The order matters little, but the slashes must go: "ads/android/word.png" becomes
    // "/android/word.png", then "//word.png", then "word.png".
    for (const char* part : {"ads", "android", "ios", "/"}) name = strings::replaceAll(name, part, "");
    // A lone dot would name the folder itself, not a file in it.
    return name != "." && staysInsideFolder(name) ? name : "";
}

Picture OurAds::getImage() const {
    const std::string name = KPXCloud::subFolder + getImageLinkAsFileName();
    auto bytes = readFile(KPXFilesUtils::pathOf(name));
    if (!bytes) return {};
    Picture picture = Picture::fromBytes(std::move(*bytes));
    // So that it is fetched again.
    if (!picture) KPXFilesUtils::deleteIfExist(name);
    return picture;
}

bool OurAds::downloadImageIfNeed() const {
    const std::string fileName = getImageLinkAsFileName();
    if (fileName.empty()) return false;
    KPXFilesUtils::CreateFolder(KPXGameSettings::gameSavePath + KPXCloud::subFolder);
    // Tested before the skip switch, so a picture already on disk counts as ready even when
    // downloads are off.
    if (KPXFilesUtils::ExistFile(KPXCloud::subFolder + fileName)) return true;
    if (KPXGameSettings::alwaysSkipOurAds) {
        KPX::i("No need to download our images...");
        return false;
    }
    return KPX::cloud() && KPX::cloud()->downloadImageForOurAdsFromCloud(photoAndroid, fileName);
}

void KPXOurAds::updateRemoteSettings(const std::string& json) {
    // Saved first, because `parse` reads the list back from the preferences. Its result is not
    // needed here, just the fetching it sets off.
    KPX::settingsSave(KEY_our_ads_s, json);
    parse();
}

std::vector<OurAds> KPXOurAds::listed() {
    std::vector<OurAds> entries;
    const std::string text = KPX::settingsGet(KEY_our_ads_s, std::string{});
    if (text.empty()) return entries;
    attempt(kParseFailed, [&] {
        const Json list = parseJson(text);
        // Throws when the text is JSON but no array. Entries already added survive a failure, as
        // the vector lies outside the lambda: a good entry, a null and a good one give two, while
        // a good one, an empty object and a good one give one.
        for (const Json& entry : list.get_ref<const Json::array_t&>()) {
            if (!entry.is_null()) entries.push_back(entryFrom(entry));
        }
    });
    return entries;
}

std::vector<OurAds> KPXOurAds::parse() {
    std::vector<OurAds> ready;
    attempt(kParseFailed, [&] {
        for (OurAds& ad : listed()) {
            if (ad.downloadImageIfNeed()) ready.push_back(std::move(ad));
        }
    });
    return ready;
}

}  // namespace ombrila
