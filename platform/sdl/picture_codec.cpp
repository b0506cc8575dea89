#include "platform/sdl/picture_codec.h"

#include <climits>

#include <SDL_image.h>

#include "platform/sdl/surface.h"

namespace ombrila {
namespace {

// No renderer need take a larger texture.
constexpr int kLongestSide = 8192;

}  // namespace

SdlPictureCodec::SdlPictureCodec() {
    // Now, because the decoders would otherwise set themselves up on whichever thread comes first.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

Bitmap SdlPictureCodec::decode(std::string_view bytes) {
    if (bytes.empty() || bytes.size() > INT_MAX) return {};
    const Owned<SDL_RWops, SDL_RWclose> stream{
        SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()))};
    // Some of these files are downloaded, so the library's many other decoders are not let at them.
    const Surface decoded{IMG_isPNG(stream.get()) != 0   ? IMG_LoadPNG_RW(stream.get())
                          : IMG_isJPG(stream.get()) != 0 ? IMG_LoadJPG_RW(stream.get())
                                                         : nullptr};
    if (!decoded || decoded->w > kLongestSide || decoded->h > kLongestSide) return {};

    Bitmap bitmap = Bitmap::filled({decoded->w, decoded->h}, {});
    SDL_SetSurfaceBlendMode(decoded.get(), SDL_BLENDMODE_NONE);
    if (SDL_BlitSurface(decoded.get(), nullptr, surfaceOver(bitmap).get(), nullptr) != 0) return {};
    return bitmap;
}

}  // namespace ombrila
