#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "framework/ui/controls/button.h"
#include "game/board/wheel/wheel_manager.h"
#include "game/model/gc.h"
#include "game/screens/hud/hud_ui.h"
#include "game/screens/win/win_ui.h"
#include "tools/pilot/pilot.h"
#include "tools/pilot/sight.h"

namespace ombrila {
namespace {

using namespace std::chrono_literals;

constexpr Duration kLongestStandstill = 10min;
/// Time to read a screen, and for a dialog that was asked for to open.
constexpr Duration kGlance = 200ms;
/// After this many taps that led to no level, any button is tried.
constexpr int kOrderlyAttempts = 100;
constexpr int kCalmsAfterWin = 6;

/// The buttons that lead toward a level, the likeliest first.
constexpr std::array kOnward{"btnPlayLevel", "btnPlay", "btnAccept", "btnCollectAd", "btnCloseAd",
                             "btnClose",     "btnNO",   "btnYES",    "btnOK"};

bool isInLevel() {
    return GameHudUI::inputMgr() != nullptr && GameHudUI::inputMgr()->node().isActiveInScene();
}

bool isGridComplete() {
    return isInLevel() && GC::game()->isGameWon();
}

/// Whether the node is a way out of the level, or of a win screen that has a way on.
bool leadsBack(const Node& node) {
    if (node.getInParents<GameHudUI>() != nullptr) return true;
    const auto* win = node.getInParents<FinishGameUI>();
    return win != nullptr && node.name() != "btnPlayLevel" && win->btnPlayLevel->node().isActive();
}

bool isAtRest() {
    return std::ranges::none_of(sight::panels(), &KPXGuiPanelInterface::isWorking) &&
           std::ranges::any_of(sight::tappable(), [](const Node* node) { return sight::isReady(*node); });
}

}  // namespace

void Pilot::pressOnward(int attempt) {
    std::vector<Node*> choices = sight::tappable();
    std::erase_if(choices, [](const Node* node) { return !sight::isReady(*node) || leadsBack(*node); });
    if (choices.empty()) return;
    const auto rank = [](const Node* node) {
        return std::ranges::find(kOnward, node->name()) - kOnward.begin();
    };
    const Node* choice =
        attempt < kOrderlyAttempts
            ? *std::ranges::min_element(choices, {}, rank)
            : choices[static_cast<std::size_t>(random_.range(0, static_cast<int>(choices.size())))];
    click(*sight::tapPoint(*choice));
}

bool Pilot::reachWheel(Duration limit) {
    const Duration end = clock.now() + limit;
    for (int attempt = 0; clock.now() < end; ++attempt) {
        if (isGridComplete() || !sight::readyWheel().empty()) return true;
        pressOnward(attempt);
        waitUntil([] { return isGridComplete() || !sight::readyWheel().empty(); }, kGlance);
    }
    return false;
}

void Pilot::enterLevel() {
    if (!reachWheel(kLongestStandstill)) throw PilotError("no way leads into a level");
}

void Pilot::winOne() {
    Duration deadline = clock.now() + kLongestStandstill;
    const auto stuck = [] {
        return PilotError(fmt::format("no further in level {}", GC::activeLevel.level));
    };
    std::size_t wordsLeft = 0;
    while (!isGridComplete()) {
        if (!reachWheel(deadline - clock.now())) throw stuck();
        const std::vector<WordPtr> locked = GC::getActiveLevel()->getLockedWords();
        if (std::exchange(wordsLeft, locked.size()) != locked.size())
            deadline = clock.now() + kLongestStandstill;
        if (locked.empty()) {
            runFrame();
        } else {
            spell(locked.front()->wordToEqual);
        }
    }
    // The grid goes by itself, though a dialog or an ad may lie over it.
    for (int attempt = 0; !waitUntil([] { return !isGridComplete(); }); ++attempt) {
        if (clock.now() > deadline) throw stuck();
        pressOnward(attempt);
    }
}

void Pilot::win(int levels) {
    for (int level = 0; level < levels; ++level) winOne();
    // Coins fly and dialogs follow a win, with short calms between them.
    for (int calm = 0; calm < kCalmsAfterWin; ++calm) {
        wait(kGlance);
        if (!isAtRest() && waitUntil(isAtRest)) calm = 0;
    }
}

}  // namespace ombrila
