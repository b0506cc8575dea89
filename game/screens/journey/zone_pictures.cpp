/*
 * Lists the names of the zone pictures once, then loads a picture by name when asked.
 */
#include "game/screens/journey/zone_pictures.h"

#include <algorithm>
#include <filesystem>

#include "engine/engine.h"
#include "framework/core/utils/strings.h"

namespace ombrila {

namespace {

constexpr const char* kFolder = "Journey/";

}  // namespace

ZonePictures ZonePictures::fromResources() {
    ZonePictures pictures;
    std::error_code noFolder;
    // With an error code a missing folder does not throw; the list stays empty and `getByName`
    // returns an empty picture.
    for (const auto& file :
         std::filesystem::directory_iterator(engine().resourceFolder() / kFolder, noFolder)) {
        pictures.names_.push_back(file.path().stem().string());
    }
    // Directory order is unspecified, and sorting makes "the first match" the same on every
    // device.
    std::ranges::sort(pictures.names_);
    return pictures;
}

Picture ZonePictures::getByName(std::string_view name) const {
    if (names_.empty()) return {};
    const std::string wanted = strings::asciiLower(name);
    const auto match = std::ranges::find_if(names_, [&](const std::string& known) {
        return strings::contains(strings::asciiLower(known), wanted);
    });
    return Picture::fromResource(kFolder + (match != names_.end() ? *match : names_.front()));
}

}  // namespace ombrila
