/*
 * Holds images as plain texels in memory and does the pixel work for the atlas: shrinking,
 * colouring clear texels and copying onto a page. SDL surfaces appear only while a file is read or
 * written. Colour and alpha are kept apart throughout, so resizing weights colour by alpha, and
 * bleeding changes colour but not alpha.
 */
#include "tools/atlas/picture.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <queue>
#include <stdexcept>

#include <SDL_image.h>

namespace ombrila::atlas {
namespace {

using Surface = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Turns SDL's null result into an exception, and frees the surface on every way out of the caller.
Surface own(SDL_Surface* surface) {
    if (!surface) throw std::runtime_error(SDL_GetError());
    return {surface, SDL_FreeSurface};
}

/// How much of the texel that starts at `position` lies between `from` and `to`.
double overlap(int position, double from, double to) {
    // Texel 2 against the span 2.5 to 4 gives 0.5. The result is negative for a texel outside the
    // span, so meanOf visits only those that touch it.
    return std::min(position + 1.0, to) - std::max<double>(position, from);
}

std::uint8_t toByte(double value) {
    return static_cast<std::uint8_t>(std::lround(value));
}

}  // namespace

Picture::Picture(int width, int height)
    : width_{width}, height_{height}, texels_(static_cast<std::size_t>(width) * height) {}

Picture Picture::load(const std::string& path) {
    const Surface file = own(IMG_Load(path.c_str()));
    // RGBA32 means the byte order r, g, b, a on every processor, which is the layout of Texel.
    const Surface rgba = own(SDL_ConvertSurfaceFormat(file.get(), SDL_PIXELFORMAT_RGBA32, 0));
    Picture picture{rgba->w, rgba->h};
    // Copies all rows as one run, which relies on a pitch of exactly four bytes for each texel of
    // the width.
    std::copy_n(static_cast<const Texel*>(rgba->pixels), picture.texels_.size(), picture.texels_.begin());
    return picture;
}

void Picture::savePng(const std::string& path) const {
    const Surface surface =
        own(SDL_CreateRGBSurfaceWithFormat(0, width_, height_, 32, SDL_PIXELFORMAT_RGBA32));
    std::ranges::copy(texels_, static_cast<Texel*>(surface->pixels));
    if (IMG_SavePNG(surface.get(), path.c_str()) != 0) throw std::runtime_error(SDL_GetError());
}

Texel Picture::meanOf(double left, double top, double right, double bottom) const {
    double r = 0, g = 0, b = 0, alpha = 0;
    // The test against the height guards the last row, where rounding can push bottom slightly
    // past the picture.
    for (int y = static_cast<int>(top); y < bottom && y < height_; ++y) {
        for (int x = static_cast<int>(left); x < right && x < width_; ++x) {
            const Texel& texel = at(x, y);
            // Alpha is part of the weight, so clear texels do not darken the colour. An opaque red
            // texel beside a clear black one, averaged in equal parts, stays at red 255 with alpha
            // 127.5, rounded to 128.
            const double weight = texel.a * overlap(x, left, right) * overlap(y, top, bottom);
            r += texel.r * weight;
            g += texel.g * weight;
            b += texel.b * weight;
            alpha += weight;
        }
    }
    // Nothing visible was covered, and the divisions below would be by zero.
    if (alpha == 0) return {};
    const double area = (right - left) * (bottom - top);
    return {toByte(r / alpha), toByte(g / alpha), toByte(b / alpha), toByte(alpha / area)};
}

Picture Picture::resized(int width, int height) const {
    const double stepX = static_cast<double>(width_) / width;
    const double stepY = static_cast<double>(height_) / height;
    Picture result{width, height};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            result.at(x, y) = meanOf(x * stepX, y * stepY, (x + 1) * stepX, (y + 1) * stepY);
        }
    }
    return result;
}

// Floods outward from the visible texels, breadth first, so a clear texel is reached from the one
// that is the fewest horizontal and vertical steps away. The flags let each texel be coloured and
// queued just once, which ends the flood. A wholly clear picture queues nothing and stays as it
// is.
void Picture::bleed() {
    std::vector<bool> coloured(texels_.size());
    std::queue<SDL_Point> front;
    const auto reach = [&](int x, int y, Texel from) {
        if (x < 0 || y < 0 || x >= width_ || y >= height_ || coloured[index(x, y)]) return;
        at(x, y) = {from.r, from.g, from.b, at(x, y).a};
        coloured[index(x, y)] = true;
        front.push({x, y});
    };
    // All visible texels must be queued before any spreading, or the first of them would colour
    // areas that lie nearer to others.
    for (int y = 0; y < height_; ++y) {
        for (int x = 0; x < width_; ++x) {
            if (at(x, y).a > 0) reach(x, y, at(x, y));
        }
    }
    for (; !front.empty(); front.pop()) {
        const auto [x, y] = front.front();
        for (const int step : {-1, 1}) {
            reach(x + step, y, at(x, y));
            reach(x, y + step, at(x, y));
        }
    }
}

// With a margin of 2, columns -2 and -1 both clamp to column 0. The caller must leave that much
// room on the page, since at() does not check its range.
void Picture::stamp(const Picture& source, int left, int top, int margin) {
    for (int y = -margin; y < source.height_ + margin; ++y) {
        for (int x = -margin; x < source.width_ + margin; ++x) {
            at(left + x, top + y) =
                source.at(std::clamp(x, 0, source.width_ - 1), std::clamp(y, 0, source.height_ - 1));
        }
    }
}

}  // namespace ombrila::atlas
