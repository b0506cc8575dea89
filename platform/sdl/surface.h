/*
 * Lends a bitmap's pixels to SDL as a surface, without a copy. The bitmap must outlive the surface
 * and keep its buffer, which SDL does not free.
 */
#pragma once

#include <SDL.h>

#include "engine/base/owned.h"
#include "engine/draw/bitmap.h"

namespace ombrila {

using Surface = Owned<SDL_Surface, SDL_FreeSurface>;

inline int bytesPerRow(const Bitmap& bitmap) {
    return bitmap.width * static_cast<int>(sizeof(Rgba));
}

/// Shares the bitmap's pixels.
inline Surface surfaceOver(Bitmap& bitmap) {
    return Surface{SDL_CreateRGBSurfaceWithFormatFrom(bitmap.pixels.data(), bitmap.width, bitmap.height, 32,
                                                      bytesPerRow(bitmap), SDL_PIXELFORMAT_RGBA32)};
}

}  // namespace ombrila
