#pragma once

#include <memory>
#include <string>
#include <vector>

#include <SDL.h>

#include "engine/base/owned.h"
#include "engine/draw/draw_list.h"

namespace ombrila {

/// Shows draw lists in a window.
class Renderer {
public:
    /// Throws std::runtime_error when nothing can draw into the window.
    explicit Renderer(SDL_Window& window);

    std::string name() const;
    /// The window's size in pixels.
    PixelSize outputSize() const;
    /// The same, were the window in its present shape as large as any display allows.
    PixelSize largestOutputSize() const;

    /// Shows the frame in the middle of the window, unless it is the one on show already.
    void show(const DrawList& frame);
    /// Has the next frame drawn whatever it is: the window has lost its picture.
    void invalidate() { shown_.restart({}); }
    /// The graphics card has lost its memory, or the game that the textures belong to is over.
    void forgetTextures();

private:
    /// The graphics card's copy of a texture.
    struct Copy {
        std::weak_ptr<Texture> original;
        Owned<SDL_Texture, SDL_DestroyTexture> texture;
    };

    void dropUnusedCopies();
    void draw(const DrawList& frame, const Batch& batch);
    SDL_Texture* upToDateCopyOf(const std::shared_ptr<Texture>& texture);
    Copy upload(const std::shared_ptr<Texture>& texture);

    Owned<SDL_Renderer, SDL_DestroyRenderer> renderer_;
    std::vector<Copy> copies_;
    DrawList shown_;
};

}  // namespace ombrila
