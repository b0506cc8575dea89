#pragma once

#include "engine/draw/picture_codec.h"

namespace ombrila {

/// Needs no display, and nothing of SDL to be started.
class SdlPictureCodec final : public PictureCodec {
public:
    SdlPictureCodec();

    Bitmap decode(std::string_view bytes) override;
};

}  // namespace ombrila
