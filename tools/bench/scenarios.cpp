/*
 * Plays fixed scenarios on the running game through a pilot and measures them as recorded frames,
 * as stopwatch costs around a piece of work, or as growth of resident memory. The scenarios share
 * one game and its global state, so the screen and language that one leaves behind are where the
 * next begins. Each piece of preparation, such as settling, silencing effects or warming up, comes
 * before the recording it would otherwise distort. A PilotError ends a scenario when the game is
 * not in the state that was to be measured.
 */
#include "tools/bench/scenarios.h"

#include <array>
#include <optional>

#include "framework/ui/text/localization.h"
#include "game/model/gc.h"
#include "game/model/loading/data_loader.h"
#include "game/screens/background/background.h"
#include "game/screens/effects/effect_manager.h"
#include "game/screens/effects/highlights.h"
#include "game/screens/effects/random_effects.h"
#include "game/screens/flow/ui_controller.h"
#include "game/screens/hud/hud_ui.h"
#include "game/screens/journey/journey_ui.h"
#include "game/screens/menu/main_menu_ui.h"
#include "game/screens/win/win_ui.h"
#include "tools/bench/statistics.h"
#include "tools/pilot/head_start.h"
#include "tools/pilot/pilot.h"
#include "tools/pilot/sight.h"

namespace ombrila::bench {
namespace {

using namespace std::chrono_literals;

// The order matters: enterLargestLevel stops at the first language that has a fitting level, and
// loadLanguages leaves the last one set when it restarts the game.
constexpr std::array kLanguages{KPXLocalization::FRENCH, KPXLocalization::SPANISH, KPXLocalization::ENGLISH};
constexpr auto kFlightOfCoins = 1500ms;
/// Long enough for all that a screen does when it opens, and for the first ads to arrive.
constexpr auto kTimeToSettle = 8s;
// Waited out after effects are stopped, so that those already under way end before the recording
// starts.
constexpr auto kLongestEffect = 2s;
constexpr auto kTimeForBackground = 100ms;
constexpr auto kRest = 10s;

bool isLargest(const LevelPtr& level) {
    return level->gridWidth == LevelModel::kMaxSide && level->gridHeight == LevelModel::kMaxSide;
}

/// With the renderer's share, in which waiting for the display is no work.
Cost workOf(const Frame& frame) {
    // The renderer's processor time goes into both fields. If showing took 16 ms on the wall clock
    // and 2 ms of processor, wall and processor each grow by 2.
    return frame.work + Cost{frame.showing.processor, frame.showing.processor};
}

Cost load(Pilot& pilot, const char* language) {
    // The reload is given no language, so the game's own setting has to change first. It stays
    // changed afterwards.
    GC::game()->mapLanguage = language;
    std::optional<Cost> cost;
    // Counts the processor time of all threads, so whatever a load does away from this one is
    // included.
    const Stopwatch watch = Stopwatch::ofProcess();
    // The watch is read inside the callback, so the time until the pilot notices the end is not
    // added.
    JSONUtils::reloadLevelsForCurrentLanguage([&] { cost = watch.read(); });
    if (!pilot.waitUntil([&] { return cost.has_value(); })) throw PilotError("a load never ends");
    return *cost;
}

/// Twinkles and streaks of light start every second or so, and starting may allocate.
void stopOccasionalEffects(Node& node) {
    if (auto* player = node.get<VelqoRandomEffectPlayer>()) player->onStop();
    if (auto* shine = node.get<EffectShine>()) shine->onStop();
    for (const auto& child : node.children()) stopOccasionalEffects(*child);
}

/// Likewise the stars and videos on the grid's cells, which shine at random.
void clearMarkedCells() {
    for (GridMapType& cell : GC::game()->getActiveLVL()->activeMapGrid) {
        // The loop variable is a reference, so this changes the open level's own grid, and its
        // marks stay gone after the recording.
        if (cell == GridMapType::Hint || cell == GridMapType::AdsHint) cell = GridMapType::Locked;
    }
}

// The last panel counts as the one in front. Its name is checked only after the settling time,
// because the screen may still be opening when this is called.
Rest restOn(const std::string& screen, Pilot& pilot, FrameMeter& meter) {
    pilot.wait(kTimeToSettle);
    const auto panels = sight::panels();
    if (panels.empty() || panels.back()->node().name() != screen)
        throw PilotError(screen + " is not in front");
    stopOccasionalEffects(panels.back()->node());
    if (screen == GameHudUI::kName) clearMarkedCells();
    pilot.wait(kLongestEffect);
    return {screen, meter.record([&] { pilot.wait(kRest); })};
}

}  // namespace

// Returns at the first level that fits, with its language still loaded, since the level's id is to
// be looked up among those levels.
void enterLargestLevel(Pilot& pilot) {
    pilot.enterLevel();
    for (const char* language : kLanguages) {
        load(pilot, language);
        for (const LevelPtr& level : GameData::gameLevels) {
            if (isLargest(level)) return giveHeadStart(pilot, level->lvlID);
        }
    }
    throw PilotError("no language has a level of the largest size");
}

// The locked words are read afresh in each round, as spelling one changes them. With three locked
// and `words` at 10, two are spelled; then one is left and the loop ends early.
std::vector<Frame> playBusily(Pilot& pilot, FrameMeter& meter, int words) {
    std::vector<Frame> frames;
    for (int word = 0; word < words; ++word) {
        pilot.enterLevel();
        const std::vector<WordPtr> locked = GC::getActiveLevel()->getLockedWords();
        if (locked.size() <= 1) break;
        const auto play = [&] {
            pilot.spell(locked.front()->wordToEqual);
            GCEffectMgr::playCoinEffect(GC::getActiveCounter(), GCEffectMgr::MAX_COINS, {0, 0}, {}, true);
            // The wait is part of what is recorded, so the frames in which the coins fly are among
            // the results.
            pilot.wait(kFlightOfCoins);
        };
        std::ranges::copy(meter.record(play), std::back_inserter(frames));
    }
    return frames;
}

std::vector<Rest> restOnEachScreen(Pilot& pilot, FrameMeter& meter) {
    std::vector<Rest> rests{restOn(GameHudUI::kName, pilot, meter)};
    pilot.win(1);
    // The other screens have their names as constants. This one is created to be asked for its
    // name, which happens before restOn begins to wait.
    rests.push_back(restOn(FinishGameUI::create()->node().name(), pilot, meter));
    pilot.restart();
    rests.push_back(restOn(MainMenuUI::kName, pilot, meter));
    pilot.tap("btnPlane");
    rests.push_back(restOn(JourneyUI::kName, pilot, meter));
    return rests;
}

std::vector<Cost> openLevels(Pilot& pilot, FrameMeter& meter) {
    // Further apart than any zone is long.
    constexpr int kStride = 100;
    std::vector<Cost> costs;
    // Goes down from the highest level and leaves out level 0. With 350 levels it opens 349, 249,
    // 149 and 49.
    for (int level = GameData::getMaxLevels() - 1; level > 0; level -= kStride) {
        const std::string earlier = BackgroundCtrl::background()->getActiveBackground();
        // Every frame has to be shown here, or the one that hands over the new picture could be
        // skipped and its cost missed.
        const int usual = std::exchange(meter.showEvery, 1);
        const Stopwatch watch = Stopwatch::ofThread();
        UIController::UI().onPlayMap({level, false}, true);
        const Cost cost = watch.read();
        const std::vector<Frame> frames = meter.record([&] { pilot.wait(kTimeForBackground); });
        if (BackgroundCtrl::background()->getActiveBackground() == earlier) {
            throw PilotError("no new background came");
        }
        // The first frame is added separately below, so the search begins with the second, and the
        // recording must hold at least two. If the opening takes 20 ms of processor and the frames
        // 5, 3, 9 and 4, the cost is 20 + 5 + 9 = 34.
        const auto heaviestLater = std::ranges::max_element(
            frames.begin() + 1, frames.end(), {}, [](const Frame& frame) { return workOf(frame).processor; });
        costs.push_back(cost + workOf(frames.front()) + workOf(*heaviestLater));
        meter.showEvery = usual;
        pilot.enterLevel();
        pilot.wait(2s);
    }
    return costs;
}

Cost loadLanguages(Pilot& pilot) {
    constexpr int kRounds = 5;
    std::vector<Cost> medians;
    for (const char* language : kLanguages) {
        std::vector<Cost> costs(kRounds);
        std::ranges::generate(costs, [&] { return load(pilot, language); });
        // Of five sorted samples the median is the one at index 2. Wall and processor time are
        // ranked separately, so the two may come from different loads, and likewise from different
        // languages in the final result.
        medians.push_back(percentile(costs, kMedian));
    }
    pilot.restart();
    return percentile(medians, kHighest);
}

double playLong(Pilot& pilot, FrameMeter& meter, int lastLevel) {
    // About one frame of each level, which is enough to bring every background to the renderer.
    constexpr int kShowEvery = 400;
    pilot.tap("btnPlane");
    pilot.wait(kLongestEffect);
    pilot.tap("btnClose");
    pilot.win(kLevelsToWarmUp);
    const int usual = std::exchange(meter.showEvery, kShowEvery);
    // What the journey and the first levels keep in memory is already there at this reading, so
    // the difference leaves it out.
    const double before = residentMegabytes();
    // With a lastLevel of 100 and an active level of 4, this wins 95 more, and level 99 must then
    // count as won.
    pilot.win(lastLevel - GC::game()->getActiveLevels().levelID - 1);
    meter.showEvery = usual;
    if (!GC::game()->isWonLevel(lastLevel - 1)) throw PilotError("the levels were not won in their order");
    return residentMegabytes() - before;
}

}  // namespace ombrila::bench
