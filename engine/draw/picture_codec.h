#pragma once

#include <string_view>

#include "engine/draw/bitmap.h"

namespace ombrila {

/// Turns the bytes of a picture file into pixels. Any thread may use it.
class PictureCodec {
public:
    virtual ~PictureCodec() = default;

    /// An empty bitmap when the bytes are no PNG or JPEG picture.
    virtual Bitmap decode(std::string_view bytes) = 0;
};

}  // namespace ombrila
