/*
 * Looks up sprites by name and keeps one texture with the page of pictures that suits the screen.
 * The indexes of all pages are read together on the first lookup, while a page's pixels are loaded
 * only by choosePage. Patches are worked out from the chosen page and the current texture size, so
 * they must be asked for again after choosePage returns true.
 */
#include "engine/draw/atlas.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/draw/picture_codec.h"
#include "engine/draw/texture.h"

namespace ombrila {
namespace {

// A little magnification is not seen, and the finer page takes four times the memory.
constexpr float kFinerPageFrom = 1.15f;
constexpr int kCoarsePageWidth = 1024;
constexpr int kSpareRowsPerPage = 640;

// Falls back to a clear bitmap of nothing but spare rows, so the caller gets a usable texture
// either way.
Bitmap readPage(PictureCodec& codec, const std::filesystem::path& file, int spareRows) {
    Bitmap page = codec.decode(readFile(file).value_or(""), spareRows);
    if (!page.isEmpty()) return page;
    reportError("Cannot read " + file.string());
    // Text can still be shown when the sprites are missing.
    return Bitmap::filled({kCoarsePageWidth, spareRows}, {});
}

}  // namespace

std::filesystem::path Atlas::fileOf(int page, std::string_view extension) const {
    // Pages count from 0 and file names from 1: page 1 is "sprites@2x".
    return folder_ / fmt::format("sprites@{}x.{}", page + 1, extension);
}

std::shared_ptr<const Sprite> Atlas::find(std::string_view name) {
    readIndexes();
    const auto found = sprites_.find(name);
    return found == sprites_.end() ? nullptr : found->second;
}

void Atlas::readIndexes() {
    // The flag is set before reading, so a broken index is reported once and not tried again at
    // each lookup.
    if (std::exchange(hasReadIndexes_, true)) return;
    for (int page = 0; page < kAtlasPageCount; ++page) {
        try {
            readIndex(page);
        } catch (const nlohmann::json::exception& error) {
            // Caught for each page, so that one bad index does not keep the other from being read.
            reportError(fmt::format("Cannot read {}: {}", fileOf(page, "json").string(), error.what()));
        }
    }
}

void Atlas::readIndex(int page) {
    const auto index = nlohmann::json::parse(readFile(fileOf(page, "json")).value_or(""));
    for (const auto& [name, entry] : index.at("sprites").items()) {
        const auto rect = entry.at("rect").get<std::array<int, 4>>();
        const auto size = entry.at("size").get<std::array<float, 2>>();
        const auto border = entry.at("border").get<std::array<float, 4>>();
        // The pages share one sprite for each name: the first index that has it sets size and
        // border, later ones add just their place.
        std::shared_ptr<Sprite>& sprite = sprites_[name];
        if (!sprite) {
            sprite = std::make_shared<Sprite>(Sprite{.name = name,
                                                     .size = {size[0], size[1]},
                                                     .border = {border[0], border[1], border[2], border[3]}});
        }
        sprite->placeOnPage.at(page) = {rect[0], rect[1], rect[2], rect[3]};
    }
}

bool Atlas::choosePage(float pixelsPerUnit) {
    const int page = pixelsPerUnit > kFinerPageFrom ? 1 : 0;
    if (texture_ && page == page_) return false;
    page_ = page;

    const int spareRows = kSpareRowsPerPage * (page + 1);
    // Captures the codec itself and copies of the rest, not the atlas, so the copy given to the
    // texture does not depend on this object's members.
    const auto read = [&codec = codec_, file = fileOf(page, "png"), spareRows] {
        return readPage(codec, file, spareRows);
    };
    Bitmap pixels = read();
    // The measures are taken before the bitmap is moved into the texture.
    spareArea_ = {0, 0, pixels.width, spareRows};
    textureSize_ = Vec2{pixels.width, pixels.height};
    texture_ = std::make_shared<Texture>(read, std::move(pixels), spareRows);
    return true;
}

Patch Atlas::patchOf(const Sprite& sprite) const {
    PixelRect area = sprite.placeOnPage.at(page_);
    // Places are counted within the picture file, but the spare rows lie above it: on page 0, y =
    // 10 becomes 650.
    area.y += spareArea_.height;
    return patchOf(area);
}

Patch Atlas::patchOf(PixelRect area) const {
    // Pixel rows count downward, so the lower edge has the larger y.
    const Vec2 lowerLeft{area.x, area.y + area.height};
    const Vec2 upperRight{area.x + area.width, area.y};
    return {&texture_, {lowerLeft / textureSize_, upperRight / textureSize_}};
}

}  // namespace ombrila
