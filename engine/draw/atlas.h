#pragma once

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/patch.h"
#include "engine/draw/sprite.h"

namespace ombrila {

class PictureCodec;

/// The sprites, and the one texture that holds them with spare rows above for the glyphs, so that
/// pictures and text go into the same draw call.
class Atlas {
public:
    Atlas(std::filesystem::path folder, PictureCodec& codec) : folder_(std::move(folder)), codec_(codec) {}

    /// None for an unknown name.
    std::shared_ptr<const Sprite> find(std::string_view name);

    /// Loads the page that suits the screen. Returns whether the texture was replaced.
    bool choosePage(float pixelsPerUnit);

    /// These need a page to have been chosen.
    Texture& texture() const { return *texture_; }
    PixelRect spareArea() const { return spareArea_; }
    Patch patchOf(const Sprite& sprite) const;
    Patch patchOf(PixelRect area) const;

private:
    std::filesystem::path fileOf(int page, std::string_view extension) const;
    void readIndexes();
    void readIndex(int page);

    std::filesystem::path folder_;
    PictureCodec& codec_;
    std::map<std::string, std::shared_ptr<Sprite>, std::less<>> sprites_;
    bool hasReadIndexes_ = false;
    int page_ = 0;
    std::shared_ptr<Texture> texture_;
    Vec2 textureSize_{1, 1};
    PixelRect spareArea_;
};

}  // namespace ombrila
