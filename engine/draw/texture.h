#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <mutex>
#include <vector>

#include "engine/draw/bitmap.h"

namespace ombrila {

/// Pixels that a draw list refers to. The back end keeps a copy of its own, for as long as the
/// texture lives. Any thread may have the pixels made; all else belongs to the main thread.
class Texture {
public:
    using Maker = std::function<Bitmap()>;

    /// Pixels that are made when they are needed, and so can be let go in between; all but so many
    /// rows at the top. Those rows may be changed, and hold white of some opacity only, as glyphs
    /// do: they are kept as one opacity a pixel, a quarter of their size as pixels.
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

    /// Sets the opacities of an area in the changeable rows, given row by row.
    void change(PixelRect area, const std::vector<std::uint8_t>& opacities);
    /// Grows with every change.
    std::uint64_t revision() const { return revision_; }
    /// The whole rows that have changed since the last call.
    PixelRect takeChangedRows();
    /// Such rows as pixels.
    Bitmap pixelsOfChangeableRows(PixelRect rows);

private:
    void make();
    /// Writes the opacities over the changeable rows of the pixels.
    void showOpacities();

    std::mutex mutex_;
    std::atomic<bool> isOnItsWay_ = false;
    Maker maker_;
    Bitmap pixels_;
    PixelSize size_;
    /// Of the changeable rows, as wide as the pixels first given.
    int opacitiesWidth_;
    std::vector<std::uint8_t> opacities_;
    std::uint64_t revision_ = 0;
    PixelRect changedRows_;
};

}  // namespace ombrila
