/*
 * Builds the scene's draw list at a chosen scale, draws it with the software rasteriser and can
 * write the result as a PNG. save() gets its picture from take(), so both give the same pixels.
 */
#include "platform/sdl/screenshot.h"

#include <stdexcept>

#include <png.h>

#include "engine/draw/graphics.h"
#include "engine/engine.h"
#include "platform/sdl/rasteriser.h"

namespace ombrila {

Bitmap Screenshots::take(Engine& engine) const {
    const Node& canvas = engine.scene().canvas();
    // A canvas of 1280 x 720 units at 0.5 pixels a unit gives 640 x 360.
    const glm::ivec2 size{glm::round(canvas.size() * pixelsPerUnit_)};
    // Twice, because text is at its sharpest only once it has kept its size for a frame.
    engine.graphics().buildFrame(canvas, {size.x, size.y});
    return rasterise(engine.graphics().buildFrame(canvas, {size.x, size.y}));
}

void Screenshots::save(Engine& engine, const std::filesystem::path& file) const {
    const Bitmap picture = take(engine);
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(picture.width),
                    .height = static_cast<png_uint_32>(picture.height),
                    .format = PNG_FORMAT_RGBA};
    // The second 0 lets libpng work out the row length from the width, which fits the bitmap's
    // unpadded rows.
    if (png_image_write_to_file(&image, file.c_str(), 0, picture.pixels.data(), 0, nullptr) == 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + &image.message[0]);
    }
}

}  // namespace ombrila
