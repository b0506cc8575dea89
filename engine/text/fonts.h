#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/color.h"
#include "engine/base/geometry.h"

namespace ombrila {

class Typeface;

/// A font file, named as the file is without its extension.
struct Font {
    std::string name;
    std::shared_ptr<Typeface> typeface;
};

/// What is drawn behind the letters of a text. Lengths are shares of the font size.
struct TextMaterial {
    /// The font's name, a space, and "Atlas Material", "Outline" or "Shadow Small".
    std::string name;
    float outlineWidth = 0;
    Vec2 shadowOffset{0, 0};
    /// Of the outline or the shadow.
    Color color;
};

/// The materials that every font has.
enum class TextEffect { None, Outline, Shadow };

/// The fonts of a folder and their materials. They keep their addresses for the whole run.
class Fonts {
public:
    /// Throws std::runtime_error when the folder holds no font that can be read.
    explicit Fonts(const std::filesystem::path& folder);

    const std::vector<Font>& all() const { return fonts_; }
    const std::vector<TextMaterial>& materials() const { return materials_; }

    const Font& defaultFont() const { return fonts_.front(); }
    /// A material of the default font.
    const TextMaterial& material(TextEffect effect) const;

private:
    std::vector<Font> fonts_;
    std::vector<TextMaterial> materials_;
};

}  // namespace ombrila
