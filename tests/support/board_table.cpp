/*
 * Puts the real board on a bare screen and lets a test play it with a finger. NotingHost stands in
 * for the level screen: it writes down what the board asks for and holds back the closing of
 * dialogs until the test calls closeDialog. BoardTable builds grid and wheel, turns letters into
 * places on the wheel, and moves the engine's pointer there. Time passes only through wait(), so a
 * test decides how far an animation gets.
 */
#include "tests/support/board_table.h"

#include <algorithm>

#include "engine/input/pointer.h"
#include "game/screens/widgets/game_kit.h"

namespace ombrila {

int NotingHost::count(std::string_view event) const {
    return static_cast<int>(std::ranges::count(events, event));
}

void NotingHost::playHideGameAnim(bool isGameWon, Action endDel) {
    GC::blockInput = true;
    // The grid tells how many milliseconds its closing wave takes, and the end is posted for just
    // after that.
    const int waveMs = board.grid->finish(isGameWon);
    board.wheel->finish();
    KPXThread::onPostStart(waveMs, std::move(endDel));
}

UIAnimBaseScript* NotingHost::addShine(Node& face) {
    return kit::shine(face);
}

UIAnimBaseScript* NotingHost::addRing(Node& parent, float diameter) {
    return kit::ring(parent, "ring", diameter);
}

// Nothing is drawn, and the answer is always that the dialog opened. Opening another replaces the
// callback of the one before.
bool NotingHost::open(std::string dialog, Action onClosed) {
    note(std::move(dialog));
    closeDialog = std::move(onClosed);
    return true;
}

BoardTable::BoardTable(int levelId, const std::string& level) {
    // The level text has to be in place before start() loads it, and the map can only be started
    // once it is loaded.
    game.setData("ENGLISH_Levels.txt", ModelGame::levelsOf(level));
    game.start();
    player().startANewMap({levelId, false});

    // Stays inactive until the board is built and the book button assigned, so nothing on it wakes
    // half connected.
    Node& screen = game.run.panels().addChild("screen", false).stretch();
    Node& gridArea = kit::group(screen, "gridArea", kit::topBand(140, 600));
    Node& wheelArea = kit::group(screen, "wheelArea", kit::bottomBand(10, NotingHost::kCircleHeight + 100));
    host.board = buildBoard(host, screen, gridArea, wheelArea);
    grid().btnSuitcase = &screen.addChild("btnSuitcase");
    screen.setActive(true);
    wheel().create();
    grid().create();
    show();
}

void BoardTable::show(const LevelPtr& level) {
    grid().reset(level);
    wheel().reset(level);
    wait(50ms);
    grid().start();
    wheel().start();
    wait(400ms);
}

int BoardTable::litLetters() const {
    return static_cast<int>(std::ranges::count_if(wheel().letters(), [](const LetterInputScript* letter) {
        return letter->selectedBackground->color.a > 0;
    }));
}

std::string BoardTable::shownGrid() const {
    std::string shown;
    for (int index = 0; index < std::ssize(GC::getActiveLevel()->grid); ++index) {
        const VelqoLabel& label = *cell(index).lLabel;
        // A letter still on its way to its cell is not at home yet and counts as a dot.
        const bool isHome = label.isActiveAndEnabled() && glm::length(label.node().localPosition()) < 0.01f;
        shown += isHome ? label.text() : ".";
    }
    return shown;
}

Vec2 BoardTable::placeOf(char letter) const {
    const auto button =
        std::ranges::find(wheel().letters(), std::string{letter}, &LetterInputScript::getLetter);
    // A letter that occurs twice gives its first button. One that is not on the wheel gives the
    // index past the end, and at() throws.
    return wheel().letters().at(button - wheel().letters().begin())->node().worldPosition();
}

Vec2 BoardTable::betweenLetters() const {
    return wheel().mainCircleParent->toWorld() * Vec2{42, 42};
}

void BoardTable::dragAcross(std::string_view letters) const {
    Pointer& finger = engine().pointer();
    // With the finger already down, the stroke in progress goes on from where it is. Otherwise
    // there must be at least one letter to press.
    if (!finger.isDown()) finger.press(placeOf(letters.front()));
    for (const char letter : letters) finger.move(placeOf(letter));
}

void BoardTable::release() {
    // Lifts the finger where it is, so that the release adds no movement to the stroke.
    engine().pointer().release(engine().pointer().position());
}

void BoardTable::spell(std::string_view letters) {
    dragAcross(letters);
    release();
    wait(140ms);
}

}  // namespace ombrila
