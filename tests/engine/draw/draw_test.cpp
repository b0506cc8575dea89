/*
 * Builds small node trees on a TestEngine and judges the drawing in two ways: by the vertices and
 * batches of a DrawList, or by single pixels of a screenshot. Later tests leave the tree aside and
 * work on textures, the picture codec and picture loading directly. In the pixel tests look() has
 * to run after each change and before pixelAt(), which reads the last screenshot taken.
 */
#include <gmock/gmock.h>

#include "engine/base/errors.h"
#include "engine/base/files.h"
#include "engine/draw/graphics.h"
#include "engine/draw/image.h"
#include "engine/draw/sprite.h"
#include "engine/draw/texture.h"
#include "engine/text/text.h"
#include "platform/sdl/picture_codec.h"
#include "platform/sdl/screenshot.h"
#include "tests/support/test_engine.h"
#include "tools/bench/allocations.h"

namespace ombrila {
namespace {

constexpr Color kRed{1, 0, 0};
constexpr Color kGreen{0, 1, 0};
constexpr Rgba kRedPixel{255, 0, 0, 255};
constexpr Rgba kGreenPixel{0, 255, 0, 255};
constexpr const char* kBackground = "Backgrounds/1-tutorial";

class Drawing : public testing::Test, public TestEngine {
protected:
    static Node& addBox(Node& parent, Vec2 position, Vec2 size, Color color,
                        std::string_view sprite = "white") {
        return addImage(parent, "box", sprite, color).node().place(anchor::center, position, size);
    }

    // Returns a reference, so a caller that wants to compare two frames has to copy the first.
    const DrawList& frame() { return engine().graphics().buildFrame(engine().scene().canvas(), {750, 1334}); }

    void look() { seen_ = Screenshots{}.take(engine()); }
    /// In units from the centre, y up.
    Rgba pixelAt(int x, int y) const { return seen_.row(seen_.height / 2 - y)[seen_.width / 2 + x]; }

private:
    Bitmap seen_;
};

TEST_F(Drawing, OpacityAndClippingReachTheChildren) {
    addBox(panels(), {0, 0}, {600, 600}, {0, 0, 0});
    Node& group = panels().addChild("group").place(anchor::center, {100, 100}, {100, 100});
    // The two opacities multiply: 0.5 * 0.5 * 255 is 63.75, which rounds to the 64 expected over
    // black. The group covers 50 to 150 on both axes, so 148 lies inside its clip, and 152 and 48
    // outside.
    group.opacity = 0.5f;
    group.clipsChildren = true;
    addBox(group, {0, 0}, {400, 400}, kRed).opacity = 0.5f;

    look();

    // The centre lies on the edge between two triangles, and must be blended only once.
    EXPECT_EQ(pixelAt(100, 100), (Rgba{64, 0, 0, 255}));
    EXPECT_EQ(pixelAt(148, 148).r, 64);
    EXPECT_EQ(pixelAt(152, 100).r, 0);
    EXPECT_EQ(pixelAt(100, 48).r, 0);
}

TEST_F(Drawing, ARaisedNodeComesAfterTheRestOfItsBoardOnly) {
    Node& board = panels().addChild("board");
    board.drawsRaised = true;
    addBox(board.addChild("cell"), {0, 0}, {200, 200}, kRed).isRaised = true;
    // Added after the cell, this blue box would hide the red one if the cell were not raised. The
    // green box belongs to a later sibling of the board and must still cover the red, which
    // reaches to x = 100.
    addBox(board, {0, 0}, {200, 200}, {0, 0, 1});
    addBox(panels(), {80, 0}, {40, 40}, kGreen);

    look();

    EXPECT_EQ(pixelAt(0, 0), kRedPixel);
    EXPECT_EQ(pixelAt(80, 0), kGreenPixel);
}

TEST_F(Drawing, WhatCannotBeSeenIsLeftOut) {
    const std::pair<const char*, std::function<void(Node&)>> cases[] = {
        {"inactive", [](Node& box) { box.setActive(false); }},
        {"disabled", [](Node& box) { box.get<Image>()->setEnabled(false); }},
        {"faded", [](Node& box) { box.opacity = 0; }},
        {"clear", [](Node& box) { box.get<Image>()->color.a = 0; }},
        {"flat",
         [](Node& box) {
             box.setScale({1, 0});
         }},
        {"off screen",
         [](Node& box) {
             // The canvas ends 667 above its centre, and the box's lower edge is now at 750.
             box.setAnchoredPosition({0, 800});
         }},
        {"no picture", [](Node& box) { box.get<Image>()->picture = {}; }},
    };
    for (const auto& [name, hide] : cases) {
        Node& box = addBox(panels(), {0, 0}, {100, 100}, kRed);
        // Shows that the box is drawn before it is hidden, so that an empty list can only come
        // from hide(). Destroying the box afterwards gives the next case an empty tree.
        ASSERT_FALSE(frame().vertices.empty());
        hide(box);
        EXPECT_TRUE(frame().vertices.empty()) << name;
        box.destroyNow();
    }
}

TEST_F(Drawing, ALowPillKeepsRoundEnds) {
    addBox(panels(), {0, 0}, {400, 40}, kRed, "pill");

    look();

    // The ends are half circles of radius 20 around x = 180 and -180. The point (196, 0) is 16
    // from that centre and filled; (197, 17) is about 24 away and bare.
    EXPECT_EQ(pixelAt(178, 17), kRedPixel);
    EXPECT_EQ(pixelAt(196, 0), kRedPixel);
    EXPECT_EQ(pixelAt(197, 17), DrawList::kBackdrop);
}

TEST_F(Drawing, FitsKeepThePicturesShape) {
    auto& image = *addBox(panels(), {0, 0}, {400, 100}, kRed, "circle").get<Image>();

    // Contain shrinks the circle to the box's height, so its radius is 50 and the edge falls
    // between 40 and 60.
    image.fit = ImageFit::Contain;
    look();
    EXPECT_EQ(pixelAt(40, 0), kRedPixel);
    EXPECT_EQ(pixelAt(60, 0), DrawList::kBackdrop);

    // Cover widens the circle to a radius of 200 and crops it to the box. The point (170, 45) is
    // about 176 from the centre and filled, while y = 55 is beyond the box's edge at 50.
    image.fit = ImageFit::Cover;
    look();
    EXPECT_EQ(pixelAt(170, 45), kRedPixel);
    EXPECT_EQ(pixelAt(0, 55), DrawList::kBackdrop);

    // The top left corner now turns around (-150, 0) with radius 50. The point (-183, 45) is about
    // 56 from there and cut off, though the circle itself, at about 188 of 200, would still fill
    // it.
    image.corners = {.top = 50};
    look();
    EXPECT_EQ(pixelAt(-183, 45), DrawList::kBackdrop);
    EXPECT_EQ(pixelAt(-170, -45), kRedPixel);
}

TEST_F(Drawing, AFullBoardIsTwoDrawCallsAndAllocatesNothing) {
    panels().addChild("background").stretch().add<Image>(Picture::fromResource(kBackground));
    for (int cell = 0; cell < 144; ++cell) {
        const Vec2 place = Vec2{cell % 12, cell / 12} * 56.f - 300.f;
        auto& letter = addBox(panels(), place, {54, 54}, kRed, "tile").add<Text>();
        letter.setText(std::string(1, static_cast<char>('A' + cell % 26)));
        letter.setEffect(TextEffect::Shadow);
    }
    // The first frame is there to let buffers and letters settle; what it allocates is not
    // measured. The copy keeps its content when later frames are built.
    frame();
    const DrawList settled = frame();
    // One batch serves the background and one all 144 tiles with their letters and shadows, so
    // tile and letter must not alternate between textures.
    EXPECT_EQ(settled.batches.size(), 2U);
    EXPECT_TRUE(frame() == settled);

    // Child 0 is the background, so this turns the first tile. The frame measured next really
    // differs, which shows that a changed frame allocates nothing either.
    panels().child(1)->setRotation(10);
    bool isSame = true;
    EXPECT_EQ(allocationsDuring([&] { isSame = frame() == settled; }), 0);
    EXPECT_FALSE(isSame);
}

TEST_F(Drawing, APictureIsSharedAndGoesWithItsLastHolder) {
    auto& image = panels().addChild("background").stretch().add<Image>(Picture::fromResource(kBackground));
    EXPECT_EQ(Picture::fromResource(kBackground), image.picture);
    const std::weak_ptr<Texture> texture = frame().batches.at(0).texture;

    image.picture = {};
    // Builds a list without the picture, so that no batch of the previous one can keep the texture
    // alive.
    frame();

    EXPECT_TRUE(texture.expired());
}

TEST_F(Drawing, AFrameDoesNotWaitForAPictureThatIsOnItsWay) {
    const auto texture = std::make_shared<Texture>([] { return Bitmap::filled({2, 2}, kRedPixel); });
    // Announces that the pixels will be made elsewhere. Without them the frame leaves the picture
    // out instead of running the maker itself; the worker below runs it.
    texture->expectPixels();
    panels().addChild("late").stretch().add<Image>(
        Picture{std::make_shared<Sprite>(Sprite{.ownTexture = texture})});
    EXPECT_THAT(frame().batches, testing::IsEmpty());

    engine().workers().start([texture] { texture->pixels(); });
    runFrames();
    EXPECT_EQ(frame().batches.size(), 1U);
}

TEST_F(Drawing, AJpegIsDecodedNoLargerThanAFrameNeeds) {
    // 750 by 1000 is five eighths of the full 1200 by 1600; four eighths would be 600 wide, less
    // than the frame's 607. With no frame size, or a frame wider than the picture, the full size
    // is kept.
    const struct {
        const char* file;
        PixelSize frame;
        PixelSize decoded;
    } cases[] = {
        {kBackground, {}, {1200, 1600}},
        {kBackground, {607, 1080}, {750, 1000}},
        {kBackground, {1215, 2160}, {1200, 1600}},
        {"Journey/forest", {607, 1080}, {660, 280}},
    };
    for (const auto& [file, frameSize, decoded] : cases) {
        const std::string jpeg = readFile(engine().resourceFolder() / (std::string{file} + ".jpg")).value();
        SdlPictureCodec codec{frameSize};
        const Bitmap bitmap = codec.decode(jpeg);
        ASSERT_EQ((PixelSize{bitmap.width, bitmap.height}), decoded) << file;
        EXPECT_EQ(bitmap.pixels.back().a, 255);
        // A proper beginning followed by a scan marker and nonsense must give no bitmap at all,
        // rather than a partly filled one.
        EXPECT_TRUE(codec.decode(jpeg.substr(0, 100) + "\xFF\xDA no picture").isEmpty());
    }
}

TEST_F(Drawing, ChangedRowsOutliveTheRestOfTheirTexture) {
    // Static, so that the lambda below can use it without a capture.
    static constexpr Rgba kMadeAgain{9, 9, 9, 9};
    constexpr Rgba kWhite{255, 255, 255, 0};
    // The last argument makes the top two rows changeable: they start white with zero alpha,
    // whatever the given bitmap holds there. Index 6 is the first pixel of row 2, which stays red.
    Texture texture{[] { return Bitmap::filled({3, 4}, kMadeAgain); }, Bitmap::filled({3, 4}, kRedPixel), 2};
    EXPECT_EQ(texture.pixels().pixels[0], kWhite);
    EXPECT_EQ(texture.pixels().pixels[6], kRedPixel);

    // The values replace alpha only. The changed area is reported as whole rows, so x = 1 and
    // width 2 become 0 and 3.
    texture.change({1, 1, 2, 1}, {70, 80});
    EXPECT_EQ(texture.takeChangedRows(), (PixelRect{0, 1, 3, 1}));
    EXPECT_EQ(texture.pixels().row(1)[2], (Rgba{255, 255, 255, 80}));
    // After a release the maker runs again, but its result counts only from row 2 down; rows 0 and
    // 1 keep their changes.
    texture.releasePixels();
    const Bitmap& madeAgain = texture.pixels();
    EXPECT_EQ(madeAgain.row(1)[1], (Rgba{255, 255, 255, 70}));
    EXPECT_EQ(madeAgain.row(0)[0], kWhite);
    EXPECT_EQ(madeAgain.row(2)[0], kMadeAgain);

    texture.releasePixels();
    // A change made while the pixels are released must not be lost either, and the changeable rows
    // can be read on their own.
    texture.change({0, 0, 1, 1}, {5});
    const Bitmap rows = texture.pixelsOfChangeableRows({0, 0, 3, 2});
    EXPECT_THAT(rows.pixels, testing::ElementsAre(Rgba{255, 255, 255, 5}, kWhite, kWhite, kWhite,
                                                  Rgba{255, 255, 255, 70}, Rgba{255, 255, 255, 80}));
}

TEST_F(Drawing, ClearRowsCanBeLeftAbove) {
    constexpr int kRows = 3;
    SdlPictureCodec codec;
    for (const char* file : {"icon.png", "Journey/forest.jpg"}) {
        const std::string bytes = readFile(engine().resourceFolder() / file).value();
        const Bitmap alone = codec.decode(bytes);
        const Bitmap below = codec.decode(bytes, kRows);
        ASSERT_EQ(below.height, alone.height + kRows) << file;
        // Rows lie one after another in memory, so this range covers rows 0 to 2.
        EXPECT_TRUE(std::all_of(below.row(0), below.row(kRows), [](Rgba pixel) { return pixel == Rgba{}; }));
        EXPECT_TRUE(std::equal(alone.pixels.begin(), alone.pixels.end(), below.row(kRows))) << file;
    }
    // A failed decode gives an empty bitmap, not three clear rows.
    EXPECT_TRUE(codec.decode("no picture", kRows).isEmpty());
}

TEST_F(Drawing, WhatIsNoPictureIsEmpty) {
    const std::string png = readFile(engine().resourceFolder() / "icon.png").value();
    EXPECT_GT(Picture::fromBytes(png).size().x, 0);
    EXPECT_FALSE(Picture::fromBytes(png.substr(0, png.size() / 2)));
    EXPECT_FALSE(Picture::fromBytes("<html>Not found</html>"));
    EXPECT_FALSE(Picture::fromBytes(""));
    EXPECT_FALSE(Picture::fromResource("Backgrounds/atlantis"));
    // A name that leaves the resource folder is refused, even if it leads to a picture.
    EXPECT_FALSE(Picture::fromResource("../resources/icon"));

    std::string reported;
    setErrorHandler([&](std::string_view what) { reported = what; });
    EXPECT_FALSE(Picture::sprite("unicorn"));
    EXPECT_THAT(reported, testing::HasSubstr("unicorn"));
}

}  // namespace
}  // namespace ombrila
