#include "platform/sdl/jpeg.h"

#include <algorithm>
#include <cmath>
#include <csetjmp>
#include <cstdio>

#include <jpeglib.h>

namespace ombrila {
namespace {

/// The library reduces by eighths, and at no cost: it leaves out the finest detail as it decodes.
constexpr int kEighths = 8;
/// So much is not seen, and only a window at its very largest comes to it.
constexpr float kMostMagnification = 1.1f;

int eighthsToKeep(PixelSize picture, PixelSize frame) {
    const bool isTall = picture.height >= picture.width;
    const int wanted = isTall ? frame.height : frame.width;
    const int given = isTall ? picture.height : picture.width;
    const float share = static_cast<float>(wanted) / static_cast<float>(given) / kMostMagnification;
    return share > 0 && share < 1 ? static_cast<int>(std::ceil(share * kEighths)) : kEighths;
}

struct Decoder {
    Decoder() {
        state.err = jpeg_std_error(&errors);
        state.client_data = &onFailure;
        // The library's one way to report a failure: this function must not return.
        errors.error_exit = [](j_common_ptr failed) {
            std::longjmp(*static_cast<std::jmp_buf*>(failed->client_data), 1);  // NOLINT(cert-err52-cpp)
        };
        errors.output_message = [](j_common_ptr) {};
    }
    ~Decoder() { jpeg_destroy_decompress(&state); }
    Decoder(const Decoder&) = delete;
    Decoder& operator=(const Decoder&) = delete;

    /// Holds nothing with a destructor across a call into the library, which may jump out of it.
    bool read(std::string_view bytes, PixelSize largestFrame, int longestSide, int clearRowsAbove) {
        if (setjmp(onFailure) != 0) return false;  // NOLINT(cert-err52-cpp)
        jpeg_create_decompress(&state);
        jpeg_mem_src(&state, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
        jpeg_read_header(&state, TRUE);
        const PixelSize size{static_cast<int>(state.image_width), static_cast<int>(state.image_height)};
        if (std::max(size.width, size.height) > longestSide) return false;

        state.out_color_space = JCS_EXT_RGBA;
        state.scale_num = eighthsToKeep(size, largestFrame);
        state.scale_denom = kEighths;
        jpeg_start_decompress(&state);
        bitmap = Bitmap::filled(
            {static_cast<int>(state.output_width), clearRowsAbove + static_cast<int>(state.output_height)},
            {});
        for (int y = clearRowsAbove; y < bitmap.height; ++y) {
            auto* row = reinterpret_cast<JSAMPROW>(bitmap.row(y));
            jpeg_read_scanlines(&state, &row, 1);
        }
        return true;
    }

    jpeg_decompress_struct state{};
    jpeg_error_mgr errors{};
    std::jmp_buf onFailure{};
    Bitmap bitmap;
};

}  // namespace

Bitmap decodeJpeg(std::string_view bytes, PixelSize largestFrame, int longestSide, int clearRowsAbove) {
    Decoder decoder;
    return decoder.read(bytes, largestFrame, longestSide, clearRowsAbove) ? std::move(decoder.bitmap)
                                                                          : Bitmap{};
}

}  // namespace ombrila
