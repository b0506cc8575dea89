/*
 * Builds the node tree of the wheel and wires its parts into `LetterInputManager` and the grid.
 * `buildWheel` puts the disc and the shuffle button under one centre node, and the spelled word
 * into a band at the top. The single letters are not built at once: `addCircle` stores
 * `buildLetter` as a template, which the wheel runs when it makes its buttons. The wheel uses the
 * pointers filled in here without testing them, so the tree has to be complete before its
 * `create`.
 */
#include "framework/ui/kit/kit.h"
#include "game/board/board_template.h"

namespace ombrila {
namespace {

constexpr float kWordBandHeight = 100;
constexpr float kWordPillHeight = 74;
constexpr float kWordFontSize = 56;
constexpr float kLineThickness = 18;
/// The line's sprite has a clear margin along its edges.
constexpr float kLineEndSize = kLineThickness * 0.92f;
constexpr float kWheelOpacity = 0.97f;
/// How far the sprite of the wheel reaches beyond its disc, for the shadow, as a share of the disc.
constexpr float kWheelShadowShare = 0.0625f;
constexpr float kShuffleIconShare = 0.62f;
/// Brings the button of the smallest wheel up to the size of a finger.
constexpr float kShuffleReach = 1.07f;

/// A pale disc at one end of the tutorial's line. It lights the letter as a real stroke would, and
/// keeps the line from running through it.
class TouchMark final : public Image {
public:
    TouchMark(const Image& line, const Node& letter)
        : Image("circle_large", theme::white, ImageFit::Contain), line_(line), letter_(letter) {}

private:
    static constexpr float kTint = 0.4f;

    // Copied each frame, because the letter's size changes with the level. The line's alpha is
    // replaced by 1, so that a transparent line does not thin the mark.
    void afterFrame() override {
        color = mix(theme::white, line_.color.withAlpha(1), kTint);
        node().setSize(letter_.size());
    }

    const Image& line_;
    const Node& letter_;
};

StrokeLine addLine(Node& parent, std::string name) {
    Image* line = kit::shape(parent, std::move(name), "line", theme::white,
                             {anchor::center, {0, 0}, {0, kLineThickness}});
    // The line begins with no length. With its pivot at the left it grows away from its start, and
    // the dot anchored at the right rides on the far end.
    line->node().setPivot(anchor::left).setActive(false);
    return {line, kit::image(line->node(), "end", "dot", {anchor::right, {0, 0}, Vec2{kLineEndSize}})};
}

void buildLetter(Node& root, LetterInputManager& wheel) {
    auto& letter = root.add<LetterInputScript>(wheel);
    letter.selectedBackground = kit::image(root, "selectedBackground", "circle_large", kit::fill);
    letter.lLetter = kit::text(root, "lLetter", theme::title, kit::Place{});
    letter.lineScript = &root.add<MouseMovableLineScript>();
    letter.lineScript->stroke = addLine(root, "line");

    auto& mover = root.add<AutoTutorialMove>();
    mover.tutorialLine = addLine(root, "tutorialLine");
    // Both marks take their size from this letter's root, which also fits the letter at the far
    // end, as the wheel gives its letters one size.
    for (const Vec2& end : {anchor::left, anchor::right}) {
        kit::group(mover.tutorialLine.node(), "touchMark", {end, {0, 0}})
            .add<TouchMark>(*mover.tutorialLine.line, root);
    }
    mover.handAnimate = &addHand(root, "handAnimate");
}

void addCircle(LetterInputManager& wheel, Node& centre) {
    Node& circle = centre.addChild("mainCircleParent");
    wheel.mainCircleParent = &circle;
    // A disc of 480 gets a sprite of 480 * 1.125 = 540, which is 30 more on each side.
    kit::shape(circle, "background", "wheel", theme::white.withAlpha(kWheelOpacity))
        ->node()
        .setAnchors(Vec2{-kWheelShadowShare}, Vec2{1 + kWheelShadowShare});
    // Added before the letters' parent, so that the letters lie over it and it takes the presses
    // between them.
    Node& area = kit::group(circle, "dragableArea");
    area.hitArea = HitArea::round();
    wheel.dragableArea = &area.add<DragableAreaScript>(wheel);
    wheel.letterInputsParent = &circle.addChild("letterInputsParent");
    // The builder runs later and holds `wheel` by reference, which lasts because the template is
    // kept in the wheel itself.
    wheel.oneLetterInput = {"oneLetterInput", [&wheel](Node& root) { buildLetter(root, wheel); }};
}

void addShuffleButton(BoardHost& host, LetterInputManager& wheel, GameMapScript& grid, Node& centre) {
    Node& holder = centre.addChild("shuffle");
    holder.add<OpacityGroup>();
    grid.btnRandomize = kit::bareButton(holder, "btnRandomize", kit::Place{});
    Node& button = grid.btnRandomize->node();
    button.hitArea = HitArea::round(kShuffleReach);
    wheel.shuffleSize = &button.add<UpdateRotateButtonSize>(host);
    Node& face = kit::faceOf(button).stretch();
    grid.randomizeIcon = kit::image(face, "randomizeIcon", "icon_shuffle", kit::fill, theme::softInk);
    // A share of 0.62 gives anchors at 0.19 and 0.81, which centres the icon on the button.
    grid.randomizeIcon->node().setAnchors(Vec2{(1 - kShuffleIconShare) / 2},
                                          Vec2{(1 + kShuffleIconShare) / 2});
    addTutorialHighlight(wheel, button);
}

void addSpelledWord(BoardHost& host, LetterInputManager& wheel, GameMapScript& grid, Node& band) {
    Node& display = band.addChild("textShower");
    auto& word = display.add<LetterShowScript>(host);
    word.background = kit::shape(display, "background", "pill", theme::white,
                                 {anchor::center, {0, LetterShowScript::kTextRise}, Vec2{kWordPillHeight}});
    // The zone's colour is often in its landscape too.
    kit::shape(word.background->node(), "rim", "pill_outline", theme::white, Insets::all(-2));
    word.lText = kit::text(display, "lText", theme::title.sized(kWordFontSize).light(), kit::Place{});
    wheel.textShower = &word;

    // This number also limits how much of a bonus word can fly off, as `playNormalWordAnimation`
    // stops when these letters run out.
    for (int index = 0; index < LevelModel::kMaxWheelLetters; ++index) {
        MovableLetterScript* letter = addFlyingLetter(band, "bonusLetter", grid);
        letter->lLetter->setFontSize(kWordFontSize);
        wheel.specialWorldLetters.push_back(letter);
    }
}

}  // namespace

LetterInputManager* buildWheel(BoardHost& host, GameMapScript& grid, Node& wheelArea) {
    Node& root = kit::group(wheelArea, "wheel");
    auto& wheel = root.add<LetterInputManager>(host, grid);
    // The band takes 100 off the top, so the middle of the room that is left lies 50 lower.
    Node& centre = kit::group(root, "centre", {anchor::center, {0, -kWordBandHeight / 2}});
    addCircle(wheel, centre);
    addShuffleButton(host, wheel, grid, centre);
    addSpelledWord(host, wheel, grid, kit::group(root, "wordBand", kit::topBand(0, kWordBandHeight)));
    return &wheel;
}

}  // namespace ombrila
