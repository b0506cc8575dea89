/*
 * Looks glyphs up by typeface, size and spread, and rasterises new ones into shelves in the
 * atlas's spare area. When one finds no room, the cache stops adding and hands out empty glyphs
 * until `makeRoomIfFull()` clears it and has the frame drawn again. `beginFrame()` must come
 * before each new frame, but not before such a repeat, or the glyphs would never get coarser.
 */
#include "engine/text/glyph_cache.h"

#include <algorithm>

#include "engine/draw/atlas.h"
#include "engine/draw/texture.h"

namespace ombrila {
namespace {

// Small glyphs get two columns for each pixel, so that they stay sharp between two pixels.
constexpr float kDoubleColumnsBelow = 48;
// One clear pixel is drawn round a glyph, to smooth its edge; the next keeps the neighbour away.
constexpr int kMargin = 2;
constexpr int kShelfStep = 8;
constexpr float kCoarsestSize = 16;

void stamp(Texture& texture, PixelRect cell, const GlyphCoverage& coverage) {
    // Covers the whole cell, margins included, so the zeros wipe what an earlier glyph left there.
    std::vector<std::uint8_t> opacities(static_cast<std::size_t>(cell.width) * cell.height);
    for (int y = 0; y < coverage.height; ++y) {
        const auto from = coverage.values.begin() + static_cast<std::ptrdiff_t>(y) * coverage.width;
        const auto to = opacities.begin() + static_cast<std::ptrdiff_t>(kMargin + y) * cell.width + kMargin;
        std::copy_n(from, coverage.width, to);
    }
    texture.change(cell, opacities);
}

}  // namespace

GlyphCache::Glyph GlyphCache::find(Key key) {
    // Limited before the lookup, so that sizes 400 and 500 share the entry for 320. Boxes are
    // shares of the font size, so the glyph is simply drawn enlarged.
    key.size = std::min(key.size, largestSize_);
    const auto found = glyphs_.find(key);
    if (found != glyphs_.end()) return found->second;
    if (isFull_) return {};
    // Empty results are stored too, which spares a glyph with nothing to show from being
    // rasterised again.
    return glyphs_[key] = add(key);
}

GlyphCache::Glyph GlyphCache::add(const Key& key) {
    const Vec2 pixelSize{key.size < kDoubleColumnsBelow ? 2 * key.size : key.size, key.size};
    const GlyphCoverage coverage = key.typeface->rasterise(key.glyph, pixelSize, key.spread);
    if (coverage.values.empty()) return {};

    const std::optional<PixelRect> cell =
        reserve({coverage.width + 2 * kMargin, coverage.height + 2 * kMargin});
    if (!cell) {
        isFull_ = true;
        return {};
    }
    stamp(atlas_.texture(), *cell, coverage);

    // Coverage of 10 by 12 gets a cell of 14 by 16, of which 12 by 14 are drawn. The box therefore
    // starts one pixel outside the coverage.
    const PixelRect drawn{cell->x + 1, cell->y + 1, cell->width - 2, cell->height - 2};
    const Vec2 lowerLeft{coverage.left - 1, coverage.top - coverage.height - 1};
    const Vec2 upperRight = lowerLeft + Vec2{drawn.width, drawn.height};
    return {atlas_.patchOf(drawn), {lowerLeft / pixelSize, upperRight / pixelSize}};
}

std::optional<PixelRect> GlyphCache::reserve(PixelSize size) {
    const PixelRect area = atlas_.spareArea();
    // Heights are rounded up to steps of 8, so 27 becomes 32. Such a glyph may use a shelf of 32
    // to 40, which limits the waste.
    const int height = (size.height + kShelfStep - 1) / kShelfStep * kShelfStep;
    auto shelf = std::ranges::find_if(shelves_, [&](const Shelf& candidate) {
        const bool suits = candidate.height >= height && candidate.height <= height + height / 4;
        return suits && candidate.usedWidth + size.width <= area.width;
    });
    if (shelf == shelves_.end()) {
        // Shelves are stacked without gaps, so the last one tells where the next begins.
        const int top = shelves_.empty() ? area.y : shelves_.back().top + shelves_.back().height;
        if (top + height > area.y + area.height || size.width > area.width) return std::nullopt;
        shelf = shelves_.insert(shelves_.end(), {top, height, 0});
    }
    const PixelRect cell{area.x + shelf->usedWidth, shelf->top, size.width, size.height};
    shelf->usedWidth += size.width;
    return cell;
}

bool GlyphCache::makeRoomIfFull() {
    if (!isFull_) return false;
    if (!wasEmptiedThisFrame_) {
        // Whatever made an earlier frame too rich may be gone.
        largestSize_ = kLargestSize;
    } else if (largestSize_ > kCoarsestSize) {
        // Still too full after a clearing in this frame, so the limit falls from 320 to 224, then
        // to about 157, and so on.
        largestSize_ *= 0.7f;
    } else {
        // Ends the repeats. The cache stays full, and the next frame's call clears it.
        return false;
    }
    wasEmptiedThisFrame_ = true;
    forgetGlyphs();
    return true;
}

void GlyphCache::reset() {
    largestSize_ = kLargestSize;
    forgetGlyphs();
}

void GlyphCache::forgetGlyphs() {
    glyphs_.clear();
    shelves_.clear();
    isFull_ = false;
}

}  // namespace ombrila
