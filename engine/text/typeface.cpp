/*
 * Serves the measures and pixels of one font, whose bytes stay in memory as long as the object
 * lives. The constructor opens them with FreeType and then HarfBuzz. Widths and kerning come from
 * HarfBuzz in font units and are divided by the units per em, so callers multiply them by a font
 * size. `rasterise` goes its own way: outline, growth, scaling, bitmap, coverage. Both paths use
 * shared library objects, so calls on one typeface must not overlap.
 */
#include "engine/text/typeface.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <stdexcept>
#include <unordered_map>

#include <freetype/freetype.h>
#include <freetype/ftglyph.h>
#include <freetype/ftstroke.h>
#include <hb.h>

#include "engine/base/files.h"
#include "engine/base/owned.h"

namespace ombrila {
namespace {

// Glyphs are loaded at this size and scaled from it, so that a spread is the same on both axes.
constexpr int kMasterSize = 512;
constexpr float kSubpixels = 64;
constexpr float kFixedOne = 0x10000;

using OwnedGlyph = Owned<FT_GlyphRec, FT_Done_Glyph>;

/// Calls a FreeType function that makes an object and returns it through its last parameter.
template <class Owner, class Make, class... Arguments>
bool receive(Owner& owner, Make make, Arguments... arguments) {
    typename Owner::pointer object = nullptr;
    if (make(arguments..., &object) != 0) return false;
    owner.reset(object);
    return true;
}

/// FreeType's conversions swap the glyph for a new one, and leave it alone when they fail.
template <class Conversion>
bool convert(OwnedGlyph& glyph, const Conversion& conversion) {
    // Ownership is given up for the call, since a conversion that succeeds destroys the old glyph
    // itself. Whatever `raw` holds afterwards, new or old, is owned again.
    FT_Glyph raw = glyph.release();
    const FT_Error error = conversion(&raw);
    glyph.reset(raw);
    return error == 0;
}

GlyphCoverage coverageOf(const FT_BitmapGlyphRec& glyph) {
    const FT_Bitmap& bitmap = glyph.bitmap;
    GlyphCoverage coverage{static_cast<int>(bitmap.width), static_cast<int>(bitmap.rows), glyph.left,
                           glyph.top};
    for (int y = 0; y < coverage.height && coverage.width > 0; ++y) {
        // `pitch` is the distance in bytes between rows and can exceed the width, so padding is
        // skipped row by row.
        const unsigned char* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
        coverage.values.insert(coverage.values.end(), row, row + coverage.width);
    }
    return coverage;
}

}  // namespace

/// FreeType draws the glyphs. HarfBuzz measures them, since FreeType cannot read OpenType kerning.
struct Typeface::Libraries {
    // Neither library copies these bytes, so they must not change once opened. Members are
    // destroyed from last to first: the bytes outlive their readers, and face and stroker go
    // before the FreeType library.
    std::string bytes;
    Owned<FT_LibraryRec_, FT_Done_FreeType> freeType;
    Owned<FT_FaceRec, FT_Done_Face> face;
    Owned<FT_StrokerRec_, FT_Stroker_Done> stroker;
    Owned<hb_font_t, hb_font_destroy> shaper;
    Owned<hb_buffer_t, hb_buffer_destroy> buffer{hb_buffer_create()};
    std::unordered_map<std::uint64_t, float> kernings;

    bool openFace() {
        const auto* data = reinterpret_cast<const FT_Byte*>(bytes.data());
        return receive(freeType, FT_Init_FreeType) &&
               receive(face, FT_New_Memory_Face, freeType.get(), data, std::ssize(bytes), 0) &&
               receive(stroker, FT_Stroker_New, freeType.get()) &&
               FT_Set_Pixel_Sizes(face.get(), 0, kMasterSize) == 0;
    }

    void openShaper() {
        const Owned<hb_blob_t, hb_blob_destroy> blob{hb_blob_create(
            bytes.data(), static_cast<unsigned>(bytes.size()), HB_MEMORY_MODE_READONLY, nullptr, nullptr)};
        const Owned<hb_face_t, hb_face_destroy> shaperFace{hb_face_create(blob.get(), 0)};
        // The font keeps its own references to face and blob, so the local owners may let go. Its
        // scale stays at the default, the units per em, so measures come in font units.
        shaper.reset(hb_font_create(shaperFace.get()));
    }
};

Typeface::Typeface(const std::filesystem::path& file) : libraries_(std::make_unique<Libraries>()) {
    libraries_->bytes = readFile(file).value_or("");
    if (!libraries_->openFace()) throw std::runtime_error("Cannot read the font " + file.string());
    libraries_->openShaper();

    unitsPerSize_ = libraries_->face->units_per_EM;
    lineHeight_ = static_cast<float>(libraries_->face->height) / unitsPerSize_;
    hb_glyph_extents_t capital{};
    hb_font_get_glyph_extents(libraries_->shaper.get(), glyphOf(U'H'), &capital);
    capitalHeight_ = static_cast<float>(capital.y_bearing) / unitsPerSize_;
}

Typeface::~Typeface() = default;

GlyphId Typeface::glyphOf(char32_t character) const {
    return FT_Get_Char_Index(libraries_->face.get(), character);
}

float Typeface::advanceOf(GlyphId glyph) const {
    return static_cast<float>(hb_font_get_glyph_h_advance(libraries_->shaper.get(), glyph)) / unitsPerSize_;
}

float Typeface::kerning(char32_t first, char32_t second) {
    // The order of the pair counts: the first character fills the upper half of the key. The 0 put
    // in here stays as the answer when the pair is joined.
    const auto [entry, isNew] = libraries_->kernings.try_emplace(std::uint64_t{first} << 32U | second, 0.f);
    if (!isNew) return entry->second;

    hb_buffer_t* buffer = libraries_->buffer.get();
    const std::array<std::uint32_t, 2> pair{first, second};
    hb_buffer_clear_contents(buffer);
    hb_buffer_add_utf32(buffer, pair.data(), pair.size(), 0, pair.size());
    hb_buffer_set_direction(buffer, HB_DIRECTION_LTR);
    hb_buffer_set_script(buffer, HB_SCRIPT_LATIN);
    hb_shape(libraries_->shaper.get(), buffer, nullptr, 0);

    // A pair that the font would join into one glyph is set as two, unkerned.
    if (hb_buffer_get_length(buffer) == pair.size()) {
        // With 1000 units per em, a shaped advance of 570 against 650 alone gives 0.57 - 0.65 =
        // -0.08.
        const auto advance = static_cast<float>(hb_buffer_get_glyph_positions(buffer, nullptr)->x_advance);
        entry->second = advance / unitsPerSize_ - advanceOf(glyphOf(first));
    }
    return entry->second;
}

GlyphCoverage Typeface::rasterise(GlyphId glyph, Vec2 pixelSize, float spread) {
    FT_Face face = libraries_->face.get();
    OwnedGlyph shape;
    // Hinting would bend the outline to fit the master size, and an embedded bitmap has no outline
    // to stroke.
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        !receive(shape, FT_Get_Glyph, face->glyph)) {
        return {};
    }
    if (spread > 0) {
        FT_Stroker stroker = libraries_->stroker.get();
        // The radius is in 1/64 pixel: a spread of 0.014 gives 0.014 * 512 * 64, rounded to 459,
        // or about 7.2 master pixels.
        FT_Stroker_Set(stroker, std::lround(spread * kMasterSize * kSubpixels), FT_STROKER_LINECAP_ROUND,
                       FT_STROKER_LINEJOIN_ROUND, 0);
        convert(shape, [stroker](FT_Glyph* raw) { return FT_Glyph_StrokeBorder(raw, stroker, 0, 1); });
    }
    // Matrix entries are in 1/65536: for 48 pixels the entry is 48 * 128 = 6144, which stands for
    // 48/512.
    const Vec2 scale = pixelSize * (kFixedOne / kMasterSize);
    FT_Matrix matrix{std::lround(scale.x), 0, 0, std::lround(scale.y)};
    FT_Glyph_Transform(shape.get(), &matrix, nullptr);

    const auto toBitmap = [](FT_Glyph* raw) {
        return FT_Glyph_To_Bitmap(raw, FT_RENDER_MODE_NORMAL, nullptr, 1);
    };
    if (!convert(shape, toBitmap)) return {};
    return coverageOf(*reinterpret_cast<FT_BitmapGlyph>(shape.get()));
}

}  // namespace ombrila
