#pragma once

#include "engine/draw/picture_codec.h"

namespace ombrila {

/// Needs no display, and nothing of SDL to be started.
class SdlPictureCodec final : public PictureCodec {
public:
    /// A JPEG with more detail than a frame of that size could show is decoded smaller, which saves
    /// most of its memory. By default all pictures keep their size.
    explicit SdlPictureCodec(PixelSize largestFrame = {}) : largestFrame_(largestFrame) {}

    using PictureCodec::decode;
    Bitmap decode(std::string_view bytes, int clearRowsAbove) override;

private:
    PixelSize largestFrame_;
};

}  // namespace ombrila
