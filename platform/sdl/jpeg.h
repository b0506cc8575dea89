#pragma once

#include <string_view>

#include "engine/draw/bitmap.h"

namespace ombrila {

/// Decodes a JPEG file, reduced as far as its longer side still about spans a frame of that size; a frame
/// of no size sets no limit. Empty when the bytes are no picture, or one with a side above `longestSide`.
Bitmap decodeJpeg(std::string_view bytes, PixelSize largestFrame, int longestSide, int clearRowsAbove);

}  // namespace ombrila
