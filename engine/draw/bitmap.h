#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace ombrila {

/// One pixel. The colour is not multiplied by the opacity.
struct Rgba {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Rgba&) const = default;
};

struct PixelSize {
    int width = 0;
    int height = 0;

    bool operator==(const PixelSize&) const = default;
};

/// Counted from the top left corner.
struct PixelRect {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    bool isEmpty() const { return width <= 0 || height <= 0; }
    bool operator==(const PixelRect&) const = default;
};

/// Pixels in rows, the top one first.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    static Bitmap filled(PixelSize size, Rgba color) {
        const auto count = static_cast<std::size_t>(size.width) * static_cast<std::size_t>(size.height);
        return {size.width, size.height, std::vector<Rgba>(count, color)};
    }

    bool isEmpty() const { return pixels.empty(); }
    Rgba* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const Rgba* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
};

}  // namespace ombrila
