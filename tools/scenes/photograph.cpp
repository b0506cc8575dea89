/*
 * Renders an SVG once into a cairo surface, then encodes that surface as JPEG at falling quality
 * until the result is small enough, and writes it to disk. Failures of rendering and writing
 * surface as exceptions. Cairo, GLib and malloc memory is held by owners that release it on those
 * paths too.
 */
#include "tools/scenes/photograph.h"

#include <bit>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <stdexcept>

#include <jpeglib.h>
#include <librsvg/rsvg.h>

#include "tools/scenes/canvas.h"

namespace scenes {
namespace {

constexpr std::size_t kLargestFile = 300'000;
constexpr int kBestQuality = 92, kWorstQuality = 60, kQualityStep = 4;

using Surface = std::unique_ptr<cairo_surface_t, decltype(&cairo_surface_destroy)>;

// Takes ownership of the error, which may be null. The exception copies the message before the
// error is freed.
[[noreturn]] void fail(GError* error) {
    const std::unique_ptr<GError, decltype(&g_error_free)> owned{error, g_error_free};
    throw std::runtime_error(owned ? owned->message : "the scene cannot be rendered");
}

Surface render(const std::string& svg, const Framing& framing) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> drawing{
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error),
        g_object_unref};
    if (!drawing) fail(error);

    Surface surface{cairo_image_surface_create(CAIRO_FORMAT_RGB24, framing.width, framing.height),
                    cairo_surface_destroy};
    const std::unique_ptr<cairo_t, decltype(&cairo_destroy)> context{cairo_create(surface.get()),
                                                                     cairo_destroy};
    // The height alone sets the zoom, and the width decides how much shows at the sides. At 800 by
    // 600 pixels with a scene height of 1200, the zoom is 0.5 and 1600 units are visible across.
    const double zoom = framing.height / framing.sceneHeight;
    // The translation precedes the scale and is therefore in pixels. It puts the drawing's x =
    // kSceneReach, which is the scene's x = 0, in the middle of the picture, and sceneTop at its
    // upper edge.
    cairo_translate(context.get(), framing.width / 2.0 - kSceneReach * zoom, -framing.sceneTop * zoom);
    cairo_scale(context.get(), zoom, zoom);
    const RsvgRectangle viewport{0, 0, 2 * kSceneReach, kSceneHeight};
    if (!rsvg_handle_render_document(drawing.get(), context.get(), &viewport, &error)) fail(error);
    // Cairo requires a flush before the pixels are read directly, as encode does.
    cairo_surface_flush(surface.get());
    return surface;
}

std::string encode(cairo_surface_t* surface, int quality) {
    jpeg_error_mgr errors{};
    jpeg_compress_struct jpeg{};
    // The error handler must be in place before the compressor is created, since creation may
    // already report errors.
    jpeg.err = jpeg_std_error(&errors);
    jpeg_create_compress(&jpeg);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and may replace it as it grows, so pointer and size are
    // final only after jpeg_finish_compress.
    jpeg_mem_dest(&jpeg, &buffer, &size);

    jpeg.image_width = static_cast<JDIMENSION>(cairo_image_surface_get_width(surface));
    jpeg.image_height = static_cast<JDIMENSION>(cairo_image_surface_get_height(surface));
    jpeg.input_components = 4;
    // An RGB24 pixel is a 32-bit number in native byte order with blue lowest, so its bytes run
    // blue, green, red, unused on little-endian machines and the other way round on big-endian
    // ones.
    jpeg.in_color_space = std::endian::native == std::endian::little ? JCS_EXT_BGRX : JCS_EXT_XRGB;
    // The defaults depend on the input colour space set above, and would overwrite quality, coding
    // and sampling if they were set earlier.
    jpeg_set_defaults(&jpeg);
    jpeg_set_quality(&jpeg, quality, TRUE);
    jpeg.optimize_coding = TRUE;
    // Colour at full resolution: flat shapes have hard edges, which halved chroma would smear.
    jpeg.comp_info[0].h_samp_factor = jpeg.comp_info[0].v_samp_factor = 1;

    jpeg_start_compress(&jpeg, TRUE);
    // Rows advance by the stride, which may be larger than four bytes per pixel.
    for (JSAMPROW row = cairo_image_surface_get_data(surface); jpeg.next_scanline < jpeg.image_height;
         row += cairo_image_surface_get_stride(surface)) {
        jpeg_write_scanlines(&jpeg, &row, 1);
    }
    jpeg_finish_compress(&jpeg);
    jpeg_destroy_compress(&jpeg);
    const std::unique_ptr<unsigned char, decltype(&std::free)> owned{buffer, std::free};
    return {buffer, buffer + size};
}

}  // namespace

void photograph(const std::string& svg, const Framing& framing, const std::filesystem::path& file) {
    const Surface surface = render(svg, framing);
    // Tries 92, 88 and so on down to 60, nine qualities at most, and keeps the first that fits.
    // Nothing is written before one does.
    for (int quality = kBestQuality; quality >= kWorstQuality; quality -= kQualityStep) {
        const std::string bytes = encode(surface.get(), quality);
        if (bytes.size() > kLargestFile) continue;
        std::filesystem::create_directories(file.parent_path());
        // The flush forces the bytes out while the stream can still be tested, so that a full disk
        // is noticed.
        if (!(std::ofstream{file, std::ios::binary} << bytes << std::flush)) {
            throw std::runtime_error("cannot write " + file.string());
        }
        return;
    }
    throw std::runtime_error("too much detail to keep " + file.string() + " small");
}

}  // namespace scenes
