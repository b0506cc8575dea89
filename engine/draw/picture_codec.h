#pragma once

#include <string_view>

#include "engine/draw/bitmap.h"

namespace ombrila {

/// Turns the bytes of a picture file into pixels. Any thread may use it.
class PictureCodec {
public:
    virtual ~PictureCodec() = default;

    /// An empty bitmap when the bytes are no PNG or JPEG picture.
    Bitmap decode(std::string_view bytes) { return decode(bytes, 0); }
    /// The same with so many clear rows above the picture, for a caller who fills them later: made
    /// in one piece, the whole never needs a second copy of the picture beside it.
    virtual Bitmap decode(std::string_view bytes, int clearRowsAbove) = 0;
};

}  // namespace ombrila
