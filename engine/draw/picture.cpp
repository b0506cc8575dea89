/*
 * Makes pictures through the running engine's graphics, and answers questions about them from the
 * shared sprite, with empty values when there is none.
 */
#include "engine/draw/picture.h"

#include "engine/draw/graphics.h"
#include "engine/draw/sprite.h"
#include "engine/draw/texture.h"
#include "engine/engine.h"

namespace ombrila {

Picture Picture::sprite(std::string_view name) {
    return engine().graphics().sprite(name);
}

Picture Picture::fromResource(std::string_view name) {
    return engine().graphics().pictureFromResource(name);
}

Picture Picture::fromBytes(std::string bytes) {
    return engine().graphics().pictureFromBytes(std::move(bytes));
}

std::string_view Picture::name() const {
    return sprite_ ? sprite_->name : std::string_view{};
}

Vec2 Picture::size() const {
    if (!sprite_) return {0, 0};
    if (!sprite_->ownTexture) return sprite_->size;
    // May decode the picture on this thread, or wait for a worker that is decoding it.
    const PixelSize pixels = sprite_->ownTexture->size();
    return {pixels.width, pixels.height};
}

Insets Picture::border() const {
    return sprite_ ? sprite_->border : Insets{};
}

}  // namespace ombrila
