#pragma once

#include <cstdint>
#include <functional>
#include <mutex>

#include "engine/draw/bitmap.h"

namespace ombrila {

/// Pixels that a draw list refers to. The back end keeps a copy of its own, for as long as the
/// texture lives. Any thread may have the pixels made; all else belongs to the main thread.
class Texture {
public:
    using Maker = std::function<Bitmap()>;

    /// Pixels that stay, and may be changed.
    explicit Texture(Bitmap pixels) : Texture(nullptr, std::move(pixels)) {}
    /// Pixels that are made when they are needed, and so can be let go in between.
    explicit Texture(Maker maker, Bitmap madeAlready = {});

    /// Empty when they could not be made.
    const Bitmap& pixels();
    /// Makes the pixels only if it has never done so.
    PixelSize size();
    /// Frees pixels that can be made again.
    void releasePixels();

    /// The pixels, for a caller who is about to change those of the area.
    Bitmap& change(PixelRect area);
    /// Grows with every change.
    std::uint64_t revision() const { return revision_; }
    /// The whole rows that have changed since the last call.
    PixelRect takeChangedRows();

private:
    void make();

    std::mutex mutex_;
    Maker maker_;
    Bitmap pixels_;
    PixelSize size_;
    std::uint64_t revision_ = 0;
    PixelRect changedRows_;
};

}  // namespace ombrila
