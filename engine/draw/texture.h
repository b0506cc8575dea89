#pragma once

#include <atomic>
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

    /// Pixels that are made when they are needed, and so can be let go in between: all but so many
    /// rows at the top, which stay and may be changed.
    explicit Texture(Maker maker, Bitmap madeAlready = {}, int changeableRows = 0);

    /// Empty when they could not be made.
    const Bitmap& pixels();
    /// Makes the pixels only if it has never done so.
    PixelSize size();
    /// Tells that another thread is about to make the pixels, and asks whether it is still at it.
    void expectPixels() { isOnItsWay_ = true; }
    bool isOnItsWay() const { return isOnItsWay_; }
    /// Frees pixels that can be made again.
    void releasePixels();

    /// The pixels, for a caller who is about to change those of the area. Of what these two give,
    /// only the changeable rows are sure to be there.
    Bitmap& change(PixelRect area);
    const Bitmap& changeablePixels() const { return pixels_; }
    /// Grows with every change.
    std::uint64_t revision() const { return revision_; }
    /// The whole rows that have changed since the last call.
    PixelRect takeChangedRows();

private:
    void make();

    std::mutex mutex_;
    std::atomic<bool> isOnItsWay_ = false;
    Maker maker_;
    Bitmap pixels_;
    PixelSize size_;
    int changeableRows_;
    std::uint64_t revision_ = 0;
    PixelRect changedRows_;
};

}  // namespace ombrila
