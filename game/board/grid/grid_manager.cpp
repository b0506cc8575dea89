/*
 * Keeps one pool of cells that all levels share, where a cell's place in the pool is its index in
 * the level's grid. `reset` blocks input and lays the cells out, `start` lets them grow in one
 * after another and frees the input, and `finish` drops them in the opposite order. The waves are
 * delayed routines on this component, so stopping its routines cancels the cells that have not had
 * their turn.
 */
#include "game/board/grid/grid_manager.h"

#include <fmt/core.h>

#include "engine/base/run_end.h"
#include "engine/engine.h"
#include "engine/tween/tweens.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/utils/utils.h"
#include "game/board/grid/crossword_layout.h"
#include "game/board/wheel/wheel_manager.h"
#include "game/model/gc.h"

namespace ombrila {
namespace {

constexpr int kPoolSize = LevelModel::kMaxSide * LevelModel::kMaxSide;
constexpr float UPDATE_INTERVAL = 5;
constexpr int kAppearStepMs = 12;
constexpr int kStarClaimDelayMs = 200;
constexpr int kEndAfterLastHintMs = 10;

// The tail has to cover one whole fall as timed in the cell: 400 ms for a fall of 0.35 seconds,
// 250 ms for one of 0.25.
struct FallWave {
    int stepMs;
    /// For the last cell to be gone.
    int tailMs;
};
constexpr FallWave kWonWave{17, 400};
constexpr FallWave kClosedWave{10, 250};

const OnRunEnd forgetColor{[] { GameMapScript::currentMapColor = GameMapScript::kFirstColor; }};

/// The cells that hold a letter, column by column from the top left.
Cells letterCellsByColumn() {
    const int width = GameConfig::getMapWidth();
    const int height = GameConfig::getMapHeight();
    Cells cells;
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            const int cell = row * width + column;
            // Callers index the pool with these numbers unchecked, so cells beyond it are left out
            // here. In a grid 4 wide, column 1 gives 1, 5, 9 and so on.
            if (cell < kPoolSize && GC::game()->getMapType(cell) != GridMapType::Empty) cells.push_back(cell);
        }
    }
    return cells;
}

// With nothing to choose from the result is -1, which `getButtonOf` turns into null and
// `buyOneLetter` tests for.
int randomOf(const Cells& cells) {
    return cells.empty() ? -1 : cells[engine().random().range(0, static_cast<int>(cells.size()))];
}

}  // namespace

// The pool is built on the first call; later calls leave it as it is.
void GameMapScript::create() {
    if (buttonsObjects.empty()) createAllButtons();
}

void GameMapScript::createAllButtons() {
    for (int index = 0; index < kPoolSize; ++index) {
        Node& item = oneItem.instantiate(*gridParentForChild);
        // Each new cell goes behind the earlier ones, so cell 0 ends up in front.
        item.sendToBack();
        auto* cell = item.get<OneGridItemScript>();
        cell->disable();
        cell->deteachID();
        buttonsObjects.push_back(cell);
    }
}

// The level must not be null. Input stays blocked until `start`.
void GameMapScript::reset(const LevelPtr& level) {
    activeLevel = level;
    GC::blockInput = true;
    // What is left of the last level's waves must not reach this one's cells.
    stopRoutines();
    stopTweens(node(), Reach::WithChildren);
    // Set before the cells are prepared, because their overlays take this colour as they are
    // reset. A level without a zone keeps the colour of the last one.
    if (const ZonePtr zone = GameData::getGameZone(level->lvlID)) currentMapColor = zone->bottomColor;
    resetAndPrepareLevel(false);
    GC::unlockButtonMode = GameUnlockMapType::UnlockMapNone;
}

// With `onlyReposition` the cells are moved and resized but keep their letters, looks and
// unclaimed stars, as after a change of the area's size.
void GameMapScript::resetAndPrepareLevel(bool onlyReposition) {
    if (!activeLevel) return;
    const LevelModel& level = *activeLevel;
    const auto layout = CrosswordLayout::fit(level.gridWidth, level.gridHeight, gridParentForChild->size(),
                                             KPXUtils::isBigScreen());
    // The letters and the sides may disagree: 98 letters in a 10 by 10 grid use 98 cells. With no
    // columns the count is 0, so the divisions by `layout.columns` below are not reached.
    const int cellCount = std::min(static_cast<int>(level.grid.size()), layout.columns * layout.rows);
    for (int index = 0; index < std::ssize(buttonsObjects); ++index) {
        OneGridItemScript& cell = *buttonsObjects[index];
        if (index >= cellCount) {
            cell.disable();
            cell.node().setActive(false);
            continue;
        }
        const std::string& letter = level.grid[index];
        cell.node().setName(fmt::format("grid_{}x{}_ID_{}_l_{}", index / layout.columns,
                                        index % layout.columns, index, letter));
        // Only a shake, which would put it back. A letter that is in the air must still land.
        stopTweens(cell.node());
        cell.node().setLocalPosition(layout.positionOf(index));
        if (onlyReposition) {
            cell.updateSize(layout.size, layout.marginX, layout.marginY);
        } else if (!cell.create(letter, layout.size, layout.marginX, index, layout.marginY)) {
            cell.node().setActive(false);
        }
    }
}

void GameMapScript::start() {
    insertItems();
    setRandomButtonAsVisible();
    interval = UPDATE_INTERVAL;
    GC::blockInput = false;
}

// Every cell is first hidden and loses its ID; only those with a letter get one back. The ID is
// attached at once rather than with the delay, as `insert` needs it to look up the state. The
// first cell appears after 12 ms, the third after 36.
void GameMapScript::insertItems() {
    completeTweens(OneGridItemScript::AnimID, Callbacks::Run);
    for (OneGridItemScript* cell : buttonsObjects) {
        cell->deteachID();
        cell->node().setActive(false);
    }
    int delayMs = 0;
    for (const int index : letterCellsByColumn()) {
        OneGridItemScript* cell = buttonsObjects[index];
        cell->attachID(index);
        KPXThread::onPostStart(*this, delayMs += kAppearStepMs, [cell] {
            cell->node().setActive(true);
            cell->insert();
        });
    }
}

int GameMapScript::finish(bool isGameWon) {
    // Cells still waiting to appear are cancelled and running waves are completed first, so that
    // no cell grows in while the others fall.
    stopRoutines();
    completeTweens(OneGridItemScript::AnimID, Callbacks::Run);
    const FallWave wave = isGameWon ? kWonWave : kClosedWave;
    const Cells cells = letterCellsByColumn();
    int delayMs = 0;
    for (auto index = cells.rbegin(); index != cells.rend(); ++index) {
        KPXThread::onPostStart(*this, delayMs += wave.stepMs,
                               [cell = buttonsObjects[*index], isGameWon] { cell->deteach(isGameWon); });
    }
    // In milliseconds, counted from this call: ten cells of a won level start falling by 170,
    // which gives 570. Without cells only the tail is left.
    return delayMs + wave.tailMs;
}

void GameMapScript::eachFrame() {
    // Counts game time; the cells get their chance to shine every 5 seconds, and `start` begins a
    // full interval.
    interval -= engine().time().delta;
    if (interval > 0) return;
    interval = UPDATE_INTERVAL;
    onUpdateMap();
}

void GameMapScript::onUpdateMap() const {
    for (OneGridItemScript* cell : buttonsObjects) {
        if (cell->isActiveAndEnabled()) cell->onRefreshState();
    }
}

OneGridItemScript* GameMapScript::getButtonOf(int id) const {
    return id >= 0 && id < std::ssize(buttonsObjects) ? buttonsObjects[id] : nullptr;
}

Vec2 GameMapScript::getPositionOf(int id) const {
    const OneGridItemScript* cell = getButtonOf(id);
    return cell ? cell->getLabelDefaultPosition() : Vec2{0, 0};
}

OneGridItemScript* GameMapScript::randomOneButtonForTutorial() const {
    return getButtonOf(randomOf(GC::game()->getLockLettersArray()));
}

// Chooses a cell but does not open it. Locked letters go first, and those under a video mark are
// taken only when no locked one is left. If there are neither, the wheel is asked to end the game
// and the result is -1.
int GameMapScript::buyOneLetter() const {
    int cell = randomOf(GC::game()->getLockLettersArray());
    if (cell < 0) cell = randomOf(GC::game()->getAdsHintLettersArray());
    if (cell < 0) wheel->finishIfEndGame(kEndAfterLastHintMs, true, false);
    return cell;
}

// Only redraws: the cell's state must have been changed before, as a cell that is not open yet is
// left alone.
void GameMapScript::unlockButtonAtPos(int index) const {
    if (OneGridItemScript* cell = getButtonOf(index)) cell->updateStateOfItem();
}

// Shows the letter on the zone's colour whatever the cell's state is, and does not change that
// state.
void GameMapScript::showButtonLetterFor(int index) const {
    if (OneGridItemScript* cell = getButtonOf(index)) cell->setItemAsFull();
}

void GameMapScript::claimStar(Vec2 position) {
    // On the root, so that the star is paid even if the level is left meanwhile.
    KPXThread::onPostStart(kStarClaimDelayMs, whileAlive(*this, [this, position] {
                               GC::updateValueForCoins(GameData::Data_starCoinsToAdd);
                               GC::updateValueForStar(1);
                               host_.showStarClaimed(position, GameData::Data_starCoinsToAdd);
                               GC::save();
                           }));
}

}  // namespace ombrila
