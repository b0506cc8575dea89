#include "platform/sdl/screenshot.h"

#include <stdexcept>

#include <SDL_image.h>

#include "engine/draw/graphics.h"
#include "engine/engine.h"
#include "platform/sdl/rasteriser.h"
#include "platform/sdl/surface.h"

namespace ombrila {

Bitmap Screenshots::take(Engine& engine) const {
    const Node& canvas = engine.scene().canvas();
    const glm::ivec2 size{glm::round(canvas.size() * pixelsPerUnit_)};
    // Twice, because text is at its sharpest only once it has kept its size for a frame.
    engine.graphics().buildFrame(canvas, {size.x, size.y});
    return rasterise(engine.graphics().buildFrame(canvas, {size.x, size.y}));
}

void Screenshots::save(Engine& engine, const std::filesystem::path& file) const {
    Bitmap picture = take(engine);
    if (IMG_SavePNG(surfaceOver(picture).get(), file.c_str()) != 0) {
        throw std::runtime_error("Cannot write " + file.string() + ": " + SDL_GetError());
    }
}

}  // namespace ombrila
