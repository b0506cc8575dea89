#include "platform/sdl/picture_codec.h"

#include <png.h>

#include "platform/sdl/jpeg.h"

namespace ombrila {
namespace {

// No renderer need take a larger texture.
constexpr int kLongestSide = 8192;
constexpr std::string_view kStartOfJpeg = "\xFF\xD8";

Bitmap decodePng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return {};
    if (image.width > kLongestSide || image.height > kLongestSide) {
        png_image_free(&image);
        return {};
    }
    image.format = PNG_FORMAT_RGBA;
    Bitmap bitmap = Bitmap::filled({static_cast<int>(image.width), static_cast<int>(image.height)}, {});
    if (png_image_finish_read(&image, nullptr, bitmap.pixels.data(), 0, nullptr) == 0) return {};
    return bitmap;
}

}  // namespace

Bitmap SdlPictureCodec::decode(std::string_view bytes) {
    return bytes.starts_with(kStartOfJpeg) ? decodeJpeg(bytes, largestFrame_, kLongestSide)
                                           : decodePng(bytes);
}

}  // namespace ombrila
