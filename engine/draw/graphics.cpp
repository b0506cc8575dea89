/*
 * Holds everything that drawing needs and turns a canvas into a draw list. buildFrame first
 * settles the atlas page, then walks the scene with a painter frame that refers to the shared
 * list, atlas and glyphs, and finally stamps the batches with texture revisions. Fonts are loaded
 * on first use.
 */
#include "engine/draw/graphics.h"

#include <atomic>
#include <optional>

#include "engine/base/errors.h"
#include "engine/draw/atlas.h"
#include "engine/draw/picture_files.h"
#include "engine/draw/scene_walk.h"
#include "engine/draw/texture.h"
#include "engine/scene/node.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_cache.h"

namespace ombrila {
namespace {

// World space here spans -1 to 1 in height, and the y axis is flipped for pixels. A canvas of 200
// by 100 over 400 by 200 pixels has a half width of 2, so the world point (2, 1) lands on (400,
// 0), the top right corner.
Transform worldToPixels(Vec2 canvasSize, PixelSize size) {
    const Vec2 half = Vec2{size.width, size.height} * 0.5f;
    const float halfWorldWidth = canvasSize.x / canvasSize.y;
    return {{half.x / halfWorldWidth, 0}, {0, -half.y}, half};
}

}  // namespace

struct Graphics::State {
    State(const std::filesystem::path& resourceFolder, PictureCodec& codec)
        : fontFolder(resourceFolder / "Fonts"),
          atlas(resourceFolder / "Atlas", codec),
          files(resourceFolder, codec) {}

    std::filesystem::path fontFolder;
    std::optional<Fonts> fonts;
    Atlas atlas;
    // Must stay below the atlas: members are built in order, and the cache is given a reference to
    // it.
    GlyphCache glyphs{atlas};
    PictureFiles files;
    SceneWalk walk;
    DrawList list;
    std::atomic<bool> hasDrawn = false;
};

Graphics::Graphics(const std::filesystem::path& resourceFolder, PictureCodec& codec)
    : state_(std::make_unique<State>(resourceFolder, codec)) {}

Graphics::~Graphics() = default;

const Fonts& Graphics::fonts() {
    if (!state_->fonts) state_->fonts.emplace(state_->fontFolder);
    return *state_->fonts;
}

const DrawList& Graphics::buildFrame(const Node& canvas, PixelSize size) {
    State& state = *state_;
    state.hasDrawn = true;
    // A new page means a new texture, which does not hold the glyphs drawn into the old one.
    if (state.atlas.choosePage(static_cast<float>(size.height) / canvas.size().y)) state.glyphs.reset();

    const Painter::Frame frame{state.list, state.atlas, state.glyphs,
                               worldToPixels(canvas.size(), size) * canvas.toWorld()};
    state.glyphs.beginFrame();
    // Each pass restarts the list, so a repeated walk replaces the quads of the pass before
    // instead of adding to them.
    do {
        state.list.restart(size);
        state.walk.paint(canvas, frame);
    } while (state.glyphs.makeRoomIfFull());

    // Done after the last pass, because painting may still change the pixels of a texture that an
    // earlier batch uses.
    for (Batch& batch : state.list.batches) batch.textureRevision = batch.texture->revision();
    return state.list;
}

Picture Graphics::sprite(std::string_view name) {
    Picture picture{state_->atlas.find(name)};
    if (!picture) reportError("There is no sprite named \"" + std::string{name} + '"');
    return picture;
}

Picture Graphics::pictureFromResource(std::string_view name) {
    return state_->files.fromResource(name, state_->hasDrawn);
}

Picture Graphics::pictureFromBytes(std::string bytes) {
    return state_->files.fromBytes(std::move(bytes));
}

}  // namespace ombrila
