/*
 * Draws frames through an SDL renderer and keeps a copy of each texture it has met on the graphics
 * card. show() compares the frame with the last one, drops the copies whose textures are gone, and
 * draws only if something differs. Each batch fetches its texture through upToDateCopyOf(), which
 * uploads a new one whole and an altered one by its changed rows.
 */
#include "platform/sdl/renderer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/base/errors.h"
#include "engine/draw/texture.h"
#include "platform/sdl/surface.h"

namespace ombrila {
namespace {

SDL_Rect toSdl(PixelRect rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

}  // namespace

Renderer::Renderer(SDL_Window& window)
    : renderer_(SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC)) {
    if (!renderer_) throw std::runtime_error(std::string{"Cannot draw in the window: "} + SDL_GetError());
}

std::string Renderer::name() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(renderer_.get(), &info) == 0 ? info.name : "";
}

PixelSize Renderer::outputSize() const {
    PixelSize size;
    SDL_GetRendererOutputSize(renderer_.get(), &size.width, &size.height);
    return size;
}

// Scales the present output by the largest growth that a display allows. A window of 800 x 600 on
// a display of 1920 x 1080 could grow by min(2.4, 1.8) = 1.8, so an output of 1600 x 1200 gives
// 2880 x 2160. Growth starts at 1, so the result is never below the present output.
PixelSize Renderer::largestOutputSize() const {
    // Not zero, because it is divided by below even if SDL leaves it unset.
    glm::ivec2 window{1, 1};
    SDL_GetWindowSize(SDL_RenderGetWindow(renderer_.get()), &window.x, &window.y);
    float growth = 1;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        SDL_GetDisplayBounds(display, &bounds);
        const Vec2 room = Vec2{bounds.w, bounds.h} / Vec2{window};
        growth = std::max(growth, std::min(room.x, room.y));
    }
    const PixelSize output = outputSize();
    const glm::ivec2 largest{glm::round(Vec2{output.width, output.height} * growth)};
    return {largest.x, largest.y};
}

void Renderer::show(const DrawList& frame) {
    const bool isNew = frame != shown_;
    if (isNew) shown_ = frame;
    // Comes after the new frame is stored, since the old one may have been the last to hold some
    // textures. It runs for an unchanged frame too.
    dropUnusedCopies();
    if (!isNew) return;

    SDL_Renderer* renderer = renderer_.get();
    const PixelSize output = outputSize();
    // An output 1000 wide and a frame 960 wide give an x of 20. Clip rectangles and vertices count
    // from this corner.
    const SDL_Rect viewport{(output.width - frame.size.width) / 2, (output.height - frame.size.height) / 2,
                            frame.size.width, frame.size.height};
    SDL_RenderSetViewport(renderer, &viewport);
    constexpr Rgba kBackdrop = DrawList::kBackdrop;
    SDL_SetRenderDrawColor(renderer, kBackdrop.r, kBackdrop.g, kBackdrop.b, kBackdrop.a);
    // SDL clears the whole output whatever the viewport and clip are, so the margins around the
    // frame get the backdrop too.
    SDL_RenderClear(renderer);
    for (const Batch& batch : frame.batches) draw(frame, batch);
    SDL_RenderPresent(renderer);
}

void Renderer::forgetTextures() {
    copies_.clear();
    // The same frame must be drawn again for its textures to be uploaded anew.
    invalidate();
}

void Renderer::dropUnusedCopies() {
    std::erase_if(copies_, [](const Copy& copy) { return copy.original.expired(); });
}

void Renderer::draw(const DrawList& frame, const Batch& batch) {
    SDL_Texture* texture = upToDateCopyOf(batch.texture);
    if (texture == nullptr) return;
    const SDL_Rect clip = toSdl(batch.clip);
    SDL_RenderSetClipRect(renderer_.get(), &clip);

    static_assert(sizeof(Rgba) == sizeof(SDL_Color));
    constexpr int kStride = sizeof(Vertex);
    // Position, color and uv lie side by side in each Vertex, so SDL gets three pointers into the
    // first one and steps by the size of a whole Vertex.
    const Vertex& first = frame.vertices[batch.firstVertex];
    SDL_RenderGeometryRaw(renderer_.get(), texture, &first.position.x, kStride,
                          reinterpret_cast<const SDL_Color*>(&first.color), kStride, &first.uv.x, kStride,
                          batch.vertexCount, &frame.indices[batch.firstIndex], batch.indexCount, sizeof(int));
}

SDL_Texture* Renderer::upToDateCopyOf(const std::shared_ptr<Texture>& texture) {
    // Taken even for a texture without a copy: upload() sends all its pixels, so those rows need
    // not be sent again later.
    const PixelRect changed = texture->takeChangedRows();
    const auto copy =
        std::ranges::find(copies_, texture, [](const Copy& known) { return known.original.lock(); });
    if (copy == copies_.end()) return copies_.emplace_back(upload(texture)).texture.get();

    if (!changed.isEmpty()) {
        const Bitmap pixels = texture->pixelsOfChangeableRows(changed);
        const SDL_Rect rows = toSdl(changed);
        SDL_UpdateTexture(copy->texture.get(), &rows, pixels.row(0), bytesPerRow(pixels));
    }
    return copy->texture.get();
}

Renderer::Copy Renderer::upload(const std::shared_ptr<Texture>& texture) {
    const Bitmap& pixels = texture->pixels();
    Copy copy{texture};
    copy.texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                         pixels.width, pixels.height));
    if (copy.texture) {
        SDL_SetTextureBlendMode(copy.texture.get(), SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
        SDL_UpdateTexture(copy.texture.get(), nullptr, pixels.row(0), bytesPerRow(pixels));
    } else {
        reportError(std::string{"Cannot make a texture: "} + SDL_GetError());
    }
    // Happens after a failure too. The copy is then kept with a null texture, so draw() skips its
    // batches and the error is not reported for every frame.
    texture->releasePixels();
    return copy;
}

}  // namespace ombrila
