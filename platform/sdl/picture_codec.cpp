/*
 * Tells a JPEG by its first two bytes and treats all other data as a PNG, which libpng then checks
 * for itself. Both ways share one size limit and leave the same number of rows above the picture.
 * On the PNG path, each failure gives an empty bitmap.
 */
#include "platform/sdl/picture_codec.h"

#include <png.h>

#include "platform/sdl/jpeg.h"

namespace ombrila {
namespace {

// No renderer need take a larger texture.
constexpr int kLongestSide = 8192;
constexpr std::string_view kStartOfJpeg = "\xFF\xD8";

Bitmap decodePng(std::string_view bytes, int clearRowsAbove) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) == 0) return {};
    // Checked while the sizes are still unsigned, so that the casts to int below cannot overflow.
    if (image.width > kLongestSide || image.height > kLongestSide) {
        // Only this way out has to free the image; png_image_finish_read() does so itself, even
        // when it fails.
        png_image_free(&image);
        return {};
    }
    image.format = PNG_FORMAT_RGBA;
    const int width = static_cast<int>(image.width);
    Bitmap bitmap = Bitmap::filled({width, clearRowsAbove + static_cast<int>(image.height)}, {});
    if (png_image_finish_read(&image, nullptr, bitmap.row(clearRowsAbove), 0, nullptr) == 0) return {};
    return bitmap;
}

}  // namespace

Bitmap SdlPictureCodec::decode(std::string_view bytes, int clearRowsAbove) {
    return bytes.starts_with(kStartOfJpeg) ? decodeJpeg(bytes, largestFrame_, kLongestSide, clearRowsAbove)
                                           : decodePng(bytes, clearRowsAbove);
}

}  // namespace ombrila
