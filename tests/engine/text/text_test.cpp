/*
 * Tests how text is broken into lines, measured, shrunk to fit and drawn. The fixture adds texts
 * to the panels of a test engine, and many expectations weigh one measurement against another,
 * such as a line width taken from a sample word, so that they rest less on exact font metrics.
 * Line breaking is read from a bare layout, sizes from the text itself. What reaches the screen is
 * judged either by the vertices of a built draw list or by the pixels of a screenshot.
 */
#include "engine/text/text.h"

#include <algorithm>

#include <gmock/gmock.h>

#include "engine/base/utf8.h"
#include "engine/draw/graphics.h"
#include "engine/draw/texture.h"
#include "engine/text/text_layout.h"
#include "platform/sdl/screenshot.h"
#include "tests/support/test_engine.h"

namespace ombrila {
namespace {

class Texts : public testing::Test, public TestEngine {
protected:
    // Adds one more node per call, and the node stays for the rest of the test. The zero default
    // size will do where only the preferred size is asked for.
    Text& addText(std::string_view words, float fontSize = 40, Vec2 size = {0, 0}) {
        auto& text = panels().addChild("text").setSize(size).add<Text>();
        text.style.fontSize = fontSize;
        text.setText(words);
        return text;
    }

    // Measures at addText's default size of 40, the size that linesOf lays out with, so a width
    // from here can be handed to linesOf.
    float widthOf(std::string_view words) { return addText(words).preferredSize().x; }

    /// Joined by "|".
    std::string linesOf(std::string_view words, float width) {
        // Goes straight to the layout, without a Text. The height of 0 cuts nothing off, since the
        // cases below expect several lines.
        Typeface& typeface = *engine().graphics().fonts().defaultFont().typeface;
        TextLayout layout;
        layout.setText(words, typeface);
        layout.arrange({.fontSize = 40}, {width, 0}, typeface);
        std::string lines;
        for (const TextLayout::Line& line : layout.lines) {
            // The address tells the first line from the rest. A bar goes before each later line,
            // so an empty line shows as two bars in a row or as a bar at the end.
            if (&line != layout.lines.data()) lines += '|';
            for (std::size_t index = 0; index < line.count; ++index) {
                // A line is a range of the one letter array that all lines share, hence the offset
                // by its first letter.
                utf8::append(lines, layout.letters[line.first + index].code);
            }
        }
        return lines;
    }

    // The size fixes the centre that the pixel tests count from: 750 by 1334 has its middle at
    // 375, 667.
    const DrawList& frame() { return engine().graphics().buildFrame(engine().scene().canvas(), {750, 1334}); }
};

TEST_F(Texts, LinesBreakWhereAReaderExpects) {
    // The width of justFits becomes the line width. "les 20 pièc" leaves room for "les 20", yet
    // the break comes before the 20, because the no-break space ties it to its noun. "WW" in the
    // width of an "i" shows that a line takes at least one letter even when none fits. The colour
    // tags vanish, while "1<2" and the lone "<i>" stay as written.
    const struct {
        const char* text;
        const char* justFits;
        const char* lines;
    } cases[] = {
        {"one two three", "one two", "one two|three"},
        {"one two   three", "one two", "one two|three"},
        {"a\n\nb<br>c\r\n", "long enough", "a||b|c|"},
        {"arc-en-ciel", "arc-en-c", "arc-en-|ciel"},
        {"très bien !", "très bien", "très|bien !"},
        {"les 20\u00A0pièces", "les 20 pièc", "les|20\u00A0pièces"},
        {"ÉÑÉÑÉ", "ÉÑÉ", "ÉÑÉ|ÑÉ"},
        {"WW", "i", "W|W"},
        {"<color=#FEA76C>one</color> 1<2 <i>", "one 1<2 <i>", "one 1<2 <i>"},
    };
    for (const auto& [text, justFits, lines] : cases) EXPECT_EQ(linesOf(text, widthOf(justFits)), lines);
}

TEST_F(Texts, WidthsFollowKerningBoldAndFixedSpaces) {
    EXPECT_LT(widthOf("AV"), widthOf("A") + widthOf("V") - 0.5f);
    EXPECT_GT(widthOf("<b>word</b>"), widthOf("word"));
    EXPECT_NEAR(widthOf("1\u00A01"), widthOf("1 1"), 0.5f);
}

TEST_F(Texts, AutoSizeShrinksOnlyAsFarAsNeededAndAllowed) {
    const float width = widthOf("Magnifique");
    Text& text = addText("Magnifique", 40, {width, 200});
    // The box is exactly as wide as the word at 40, so the upper end of the range must still count
    // as fitting.
    text.style.autoSize = {30, 40};
    EXPECT_EQ(text.shownFontSize(), 40);

    // Nine tenths of the width needs nine tenths of the size: 40 * 0.9 = 36.
    text.node().setSize({width * 0.9f, 200});
    EXPECT_NEAR(text.shownFontSize(), 36, 0.5f);
    EXPECT_EQ(text.lineCount(), 1);
    EXPECT_FALSE(text.overflows());

    // Half the width would need a size of 20. The range ends at 30, so the text stays there and
    // spills over.
    text.node().setSize({width * 0.5f, 200});
    EXPECT_EQ(text.shownFontSize(), 30);
    EXPECT_TRUE(text.overflows());

    // The size is worked out afresh from the upper end. Had it gone on from the last shrunk size,
    // the short word would stay at 30.
    text.setText("Bien");
    EXPECT_EQ(text.shownFontSize(), 40);
}

TEST_F(Texts, ATextFitsTheSizeThatItPrefers) {
    Text& text = addText("A long sentence that takes several lines of a narrow card.");
    const Vec2 preferred = text.preferredSize(300);

    // Wrapping now happens at the preferred width instead of at 300, and must not produce an extra
    // line.
    text.node().setSize(preferred);
    EXPECT_FALSE(text.overflows());
    EXPECT_GT(text.lineCount(), 2);

    text.node().setSize(preferred - Vec2{0, 20});
    EXPECT_TRUE(text.overflows());
}

TEST_F(Texts, ACapitalLooksCentred) {
    addText("H", 100, {120, 120});

    const Bitmap seen = Screenshots{}.take(engine());

    // Starts inside out, with the minimum at the far corner, so that the first lit pixel sets both
    // corners.
    Rect ink{{seen.width, seen.height}, {0, 0}};
    for (int y = 0; y < seen.height; ++y) {
        for (int x = 0; x < seen.width; ++x) {
            if (seen.row(y)[x].r < 128) continue;
            // A pixel covers the square up to the next one, hence the + 1; without it the centre
            // would lie half a pixel off.
            ink = {glm::min(ink.min, Vec2{x, y}), glm::max(ink.max, Vec2{x + 1, y + 1})};
        }
    }
    EXPECT_NEAR(ink.center().x, 375, 1);
    EXPECT_NEAR(ink.center().y, 667, 1);
    EXPECT_NEAR(ink.size().y, 72, 3);
}

TEST_F(Texts, TagsColourTheLettersButNotTheirOutline) {
    Text& text = addText("a<color=#FF0000>b<color=#0000FF>c</color>d</color>e");
    text.setEffect(TextEffect::Outline);
    text.effectColor = {0, 1, 0};

    std::string colors;
    const DrawList& list = frame();
    // A letter is four vertices of one colour, so the first of each four stands for it.
    for (std::size_t vertex = 0; vertex < list.vertices.size(); vertex += 4) {
        const Rgba color = list.vertices[vertex].color;
        colors += color.r > 0 ? (color.b > 0 ? 'w' : 'r') : (color.b > 0 ? 'b' : 'g');
    }

    // The five outline quads come first and so lie under the letters. Each closing tag returns to
    // the colour around it: d is red again after the blue c, and e is white.
    EXPECT_EQ(colors, "gggggwrbrw");
}

TEST_F(Texts, AccentedCapitalsKeepTheirMarksInEveryMaterial) {
    struct Ink {
        Rect white{{1e9f, 1e9f}, {-1e9f, -1e9f}};
        Vec2 greenSum{0, 0};
        int green = 0;
    };
    // Each effect on a band of its own, the plain letters left and the marked ones right.
    constexpr TextEffect kEffects[] = {TextEffect::None, TextEffect::Outline, TextEffect::Shadow};
    constexpr float kBand = 400;
    for (int band = 0; band < 3; ++band) {
        for (const auto& [column, words] : {std::pair{0, "ENO"}, {1, "ÉÑŒ"}}) {
            Text& text = addText(words, 100, {340, 200});
            // The upward axis of positions puts band 0 at the top: its centre is at 400 above the
            // middle, pixel row 267. The columns are centred at 375 - 175 = 200 and 375 + 175 =
            // 550.
            text.node().setAnchoredPosition(
                {(static_cast<float>(column) - 0.5f) * 350, (1.f - band) * kBand});
            text.setEffect(kEffects[band]);
            text.effectColor = {0, 1, 0};
        }
    }

    const Bitmap seen = Screenshots{}.take(engine());
    Ink inks[3][2];
    for (int y = 0; y < seen.height; ++y) {
        // Row 267 gives (267 - 667 + 600) / 400 = 0.5, band 0. The lowest rows come out as 3,
        // which the clamp brings back to 2.
        const int band = std::clamp(static_cast<int>((y - 667 + kBand * 1.5f) / kBand), 0, 2);
        for (int x = 0; x < seen.width; ++x) {
            const Rgba pixel = seen.row(y)[x];
            Ink& ink = inks[band][x < 375 ? 0 : 1];
            const Vec2 point{x, y};
            // Letters are white and effects pure green, so red and blue together mark a letter.
            // The margin of 60 below leaves out pixels where the two blend almost evenly.
            if (pixel.r > 128 && pixel.b > 128) {
                ink.white = {glm::min(ink.white.min, point), glm::max(ink.white.max, point + 1.f)};
            } else if (pixel.g > pixel.r + 60) {
                ink.greenSum += point;
                ++ink.green;
            }
        }
    }

    for (int band = 0; band < 3; ++band) {
        const auto& [plain, marked] = inks[band];
        SCOPED_TRACE(band);
        // The accents reach above the capitals, and the ligature is wider than the letter.
        EXPECT_LT(marked.white.min.y, plain.white.min.y - 10);
        EXPECT_NEAR(marked.white.max.y, plain.white.max.y, 2);
        EXPECT_GT(marked.white.size().x, plain.white.size().x + 20);
        EXPECT_EQ(marked.green > 0, band > 0);
    }
    // The outline lies all around the letters, the shadow below them.
    const Ink& outline = inks[1][1];
    const Ink& shadow = inks[2][1];
    EXPECT_NEAR((outline.greenSum / static_cast<float>(outline.green)).x, outline.white.center().x, 10);
    EXPECT_GT((shadow.greenSum / static_cast<float>(shadow.green)).y, shadow.white.center().y + 3);
}

TEST_F(Texts, AScaleAnimationRasterisesOnlyAFewSizes) {
    Text& text = addText("W", 100);
    for (int step = 1; step <= 100; ++step) {
        text.node().setScale(static_cast<float>(step) / 80);
        frame();
    }
    // The scale runs from 1/80 to 1.25 in a hundred steps. Rasterising anew at each would change
    // the texture far more than ten times.
    EXPECT_LT(frame().batches.at(0).texture->revision(), 10U);
}

TEST_F(Texts, NoLetterIsLostWhenTheGlyphCacheOverflows) {
    // Together they are several times what the cache holds.
    constexpr std::size_t kCount = 60;
    // Sizes 200 to 259 are all different, so no two letters can share a glyph of the same size.
    for (std::size_t index = 0; index < kCount; ++index) addText("W", 200.f + static_cast<float>(index));

    for (int repeat = 0; repeat < 3; ++repeat) EXPECT_EQ(frame().vertices.size(), 4 * kCount);
    // A copy, because frame() returns a reference: if the next frame were built into the same
    // list, it would be compared with itself.
    const DrawList settled = frame();
    EXPECT_TRUE(frame() == settled);
}

}  // namespace
}  // namespace ombrila
