/*
 * Holds pixels that can be dropped and made again, with changeable rows on top whose opacities are
 * kept apart and so survive that. `make` and `showOpacities` rely on their callers for the lock,
 * the constructor aside. Changes go to the opacities first, and to the pixels if these are
 * present.
 */
#include "engine/draw/texture.h"

#include <algorithm>
#include <utility>

namespace ombrila {
namespace {

/// White, since filtering mixes in the colour of clear pixels too.
Rgba whiteOf(std::uint8_t opacity) {
    constexpr std::uint8_t kFull = 255;
    return {kFull, kFull, kFull, opacity};
}

}  // namespace

// The later members are computed from the earlier ones, so the order in which the class declares
// them matters.
Texture::Texture(Maker maker, Bitmap madeAlready, int changeableRows)
    : maker_(std::move(maker)),
      pixels_(std::move(madeAlready)),
      size_{pixels_.width, pixels_.height},
      opacitiesWidth_(size_.width),
      opacities_(static_cast<std::size_t>(opacitiesWidth_) * static_cast<std::size_t>(changeableRows)) {
    showOpacities();
}

const Bitmap& Texture::pixels() {
    const std::lock_guard lock{mutex_};
    if (pixels_.isEmpty()) make();
    return pixels_;
}

PixelSize Texture::size() {
    const std::lock_guard lock{mutex_};
    // The size outlives released pixels, so asking for it again does not decode again.
    if (size_.width == 0) make();
    return size_;
}

void Texture::make() {
    if (!maker_) return;
    // Runs under the lock, so that a second thread waits for the result instead of making it too.
    pixels_ = maker_();
    // A damaged file would otherwise be decoded, and reported, in every frame.
    if (pixels_.isEmpty()) maker_ = nullptr;
    size_ = {pixels_.width, pixels_.height};
    showOpacities();
    isOnItsWay_ = false;
}

void Texture::showOpacities() {
    // Pixels that are released, or of another width or too few rows, are left alone.
    if (pixels_.width != opacitiesWidth_ || pixels_.pixels.size() < opacities_.size()) return;
    std::ranges::transform(opacities_, pixels_.pixels.begin(), whiteOf);
}

void Texture::releasePixels() {
    const std::lock_guard lock{mutex_};
    // Without a maker they could not be brought back, so they are kept.
    if (maker_) pixels_ = {};
}

void Texture::change(PixelRect area, const std::vector<std::uint8_t>& opacities) {
    const std::lock_guard lock{mutex_};
    // While the pixels are released only the opacities change; `make` writes them in later.
    const bool isShown = pixels_.width == opacitiesWidth_ && pixels_.pixels.size() >= opacities_.size();
    for (int y = 0; y < area.height; ++y) {
        const auto from = opacities.begin() + static_cast<std::ptrdiff_t>(y) * area.width;
        // With a width of 256, row 1 of an area at (3, 2) starts at (2 + 1) * 256 + 3 = 771.
        const auto at = static_cast<std::ptrdiff_t>(area.y + y) * opacitiesWidth_ + area.x;
        std::copy_n(from, area.width, opacities_.begin() + at);
        if (isShown) std::transform(from, from + area.width, pixels_.pixels.begin() + at, whiteOf);
    }
    const PixelRect& earlier = changedRows_.isEmpty() ? area : changedRows_;
    // One band covers the old and new changes and all between: rows 10 to 14 and 20 to 25 become
    // 10 to 25.
    const int top = std::min(area.y, earlier.y);
    const int bottom = std::max(area.y + area.height, earlier.y + earlier.height);
    changedRows_ = {0, top, opacitiesWidth_, bottom - top};
    ++revision_;
}

PixelRect Texture::takeChangedRows() {
    return std::exchange(changedRows_, {});
}

Bitmap Texture::pixelsOfChangeableRows(PixelRect rows) {
    const std::lock_guard lock{mutex_};
    // Built from the opacities, so the pixels need not be present.
    Bitmap band = Bitmap::filled({opacitiesWidth_, rows.height}, {});
    const auto first = opacities_.begin() + static_cast<std::ptrdiff_t>(rows.y) * opacitiesWidth_;
    std::transform(first, first + std::ssize(band.pixels), band.pixels.begin(), whiteOf);
    return band;
}

}  // namespace ombrila
