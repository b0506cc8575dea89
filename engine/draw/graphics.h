#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/draw/draw_list.h"
#include "engine/draw/picture.h"

namespace ombrila {

class Fonts;
class Node;
class PictureCodec;

/// Owns the atlas, the fonts and the glyphs, and turns the scene into a draw list. Nothing is read
/// before it is needed, so a run that never draws decodes no picture.
class Graphics {
public:
    Graphics(const std::filesystem::path& resourceFolder, PictureCodec& codec);
    ~Graphics();

    const Fonts& fonts();

    /// The frame that shows the canvas over `size` pixels; valid until the next call. Allocates
    /// nothing once the pictures and glyphs that it needs are there.
    const DrawList& buildFrame(const Node& canvas, PixelSize size);

    /// See `Picture`, whose makers these are.
    Picture sprite(std::string_view name);
    Picture pictureFromResource(std::string_view name);
    Picture pictureFromBytes(std::string bytes);

private:
    struct State;

    std::unique_ptr<State> state_;
};

}  // namespace ombrila
