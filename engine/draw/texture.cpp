#include "engine/draw/texture.h"

#include <algorithm>
#include <utility>

namespace ombrila {

Texture::Texture(Maker maker, Bitmap madeAlready, int changeableRows)
    : maker_(std::move(maker)),
      pixels_(std::move(madeAlready)),
      size_{pixels_.width, pixels_.height},
      changeableRows_(changeableRows) {}

const Bitmap& Texture::pixels() {
    const std::lock_guard lock{mutex_};
    if (pixels_.isEmpty() || pixels_.height < size_.height) make();
    return pixels_;
}

PixelSize Texture::size() {
    const std::lock_guard lock{mutex_};
    if (size_.width == 0) make();
    return size_;
}

void Texture::make() {
    if (!maker_) return;
    const Bitmap kept = std::exchange(pixels_, maker_());
    if (kept.pixels.size() <= pixels_.pixels.size()) std::ranges::copy(kept.pixels, pixels_.pixels.begin());
    size_ = {pixels_.width, pixels_.height};
    // A damaged file would otherwise be decoded, and reported, in every frame.
    if (pixels_.isEmpty()) maker_ = nullptr;
    isOnItsWay_ = false;
}

void Texture::releasePixels() {
    const std::lock_guard lock{mutex_};
    if (!maker_ || pixels_.height <= changeableRows_) return;
    pixels_ = {pixels_.width, changeableRows_,
               std::vector<Rgba>(pixels_.row(0), pixels_.row(changeableRows_))};
}

Bitmap& Texture::change(PixelRect area) {
    const PixelRect& earlier = changedRows_.isEmpty() ? area : changedRows_;
    const int top = std::min(area.y, earlier.y);
    const int bottom = std::max(area.y + area.height, earlier.y + earlier.height);
    changedRows_ = {0, top, pixels_.width, bottom - top};
    ++revision_;
    return pixels_;
}

PixelRect Texture::takeChangedRows() {
    return std::exchange(changedRows_, {});
}

}  // namespace ombrila
