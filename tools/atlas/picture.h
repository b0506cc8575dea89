#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace ombrila::atlas {

/// A colour with straight (not premultiplied) alpha.
struct Texel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;
    bool operator==(const Texel&) const = default;
};

/// Texels in rows, y down.
class Picture {
public:
    Picture(int width, int height);
    static Picture load(const std::string& path);
    void savePng(const std::string& path) const;

    int width() const { return width_; }
    int height() const { return height_; }
    Texel& at(int x, int y) { return texels_[index(x, y)]; }
    const Texel& at(int x, int y) const { return texels_[index(x, y)]; }

    /// Each texel of the result is the mean of the area that it covers.
    Picture resized(int width, int height) const;

    /// Gives clear texels the colour of the nearest visible one. Filtering mixes in the colour of clear
    /// texels too, which would otherwise leave a dark fringe.
    void bleed();

    /// Copies `source` to (left, top) and repeats its edges for `margin` texels all round, so that
    /// filtering never reaches a neighbour.
    void stamp(const Picture& source, int left, int top, int margin);

private:
    std::size_t index(int x, int y) const { return static_cast<std::size_t>(y) * width_ + x; }
    Texel meanOf(double left, double top, double right, double bottom) const;

    int width_;
    int height_;
    std::vector<Texel> texels_;
};

}  // namespace ombrila::atlas
