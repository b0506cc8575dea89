/*
 * Finds picture files and wraps them in textures that decode on demand. Resource pictures are
 * remembered by weak pointers, so that holders share one texture and the last of them frees it;
 * pictures from bytes are not remembered. The makers refer to the codec, which must therefore
 * outlive the textures.
 */
#include "engine/draw/picture_files.h"

#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/draw/picture_codec.h"
#include "engine/draw/sprite.h"
#include "engine/draw/texture.h"
#include "engine/engine.h"

namespace ombrila {

Picture PictureFiles::fromResource(std::string_view name, bool decodeAhead) {
    const std::lock_guard lock{mutex_};
    std::erase_if(opened_, [](const auto& entry) { return entry.second.expired(); });
    if (const auto found = opened_.find(name); found != opened_.end()) {
        // The last holder may let go on another thread after the clean-up above; then this yields
        // nothing and the file is opened anew, replacing the entry.
        if (auto held = found->second.lock()) return Picture{std::move(held)};
    }

    const std::shared_ptr<const Sprite> sprite = open(name);
    if (!sprite) return {};
    opened_.insert_or_assign(std::string{name}, sprite);
    if (decodeAhead) {
        // Before the worker starts: set after a quick worker had finished, the flag would never be
        // cleared, and the picture never drawn.
        sprite->ownTexture->expectPixels();
        // Weak, because a worker's function may be kept for a while after it has run.
        engine().workers().start([wanted = std::weak_ptr{sprite->ownTexture}] {
            if (const auto texture = wanted.lock()) texture->size();
        });
    }
    return Picture{sprite};
}

std::shared_ptr<const Sprite> PictureFiles::open(std::string_view name) const {
    if (!staysInsideFolder(name)) return nullptr;
    // A JPEG wins over a PNG of the same name.
    for (const char* extension : {".jpg", ".png"}) {
        const std::filesystem::path file = resourceFolder_ / (std::string{name} + extension);
        if (std::error_code error; !std::filesystem::is_regular_file(file, error)) continue;
        auto texture = std::make_shared<Texture>([&codec = codec_, file] {
            Bitmap pixels = codec.decode(readFile(file).value_or(""));
            if (pixels.isEmpty()) reportError("Cannot read the picture " + file.string());
            return pixels;
        });
        return std::make_shared<Sprite>(Sprite{std::string{name}, std::move(texture)});
    }
    return nullptr;
}

Picture PictureFiles::fromBytes(std::string bytes) {
    // Decoded before the bytes are moved into the maker, which keeps them so that released pixels
    // can be made again.
    Bitmap pixels = codec_.decode(bytes);
    if (pixels.isEmpty()) return {};
    Texture::Maker decodeAgain = [&codec = codec_, encoded = std::move(bytes)] {
        return codec.decode(encoded);
    };
    auto texture = std::make_shared<Texture>(std::move(decodeAgain), std::move(pixels));
    return Picture{std::make_shared<Sprite>(Sprite{.ownTexture = std::move(texture)})};
}

}  // namespace ombrila
