/*
 * Plays the game through a pilot in two ways: winning level after level in each language, and
 * giving random input under a mix of conditions drawn from the seed. Both have the player's
 * progress checked after each frame and end by looking for logged exceptions. A broken claim
 * throws, which ends only that trial, as each has its own process.
 */
#include <algorithm>
#include <array>
#include <map>

#include <fmt/format.h>

#include "engine/text/text.h"
#include "game/model/gc.h"
#include "game/screens/texts/loc.h"
#include "tools/pilot/head_start.h"
#include "tools/pilot/sight.h"
#include "tools/soak/trial.h"

namespace ombrila {
namespace {

// Each name is both the end of a button's name, as in btnWordsFrench, and the value that
// mapLanguage must then have.
constexpr std::array kLanguages{"English", "French", "Spain"};

void chooseWordLanguage(Pilot& pilot, const std::string& language) {
    pilot.enterLevel();
    for (const std::string& button : {std::string{"btnClose"}, {"btnSettings"}, "btnWords" + language})
        pilot.tap(button);
    pilot.enterLevel();
    require(GC::game()->mapLanguage == language, "the words are in " + language);
}

/// Holds after every frame of every run.
Action watchOverProgress() {
    // The closure carries the best level from frame to frame, separately for each language,
    // because a change of language may bring a lower level with it. A language seen for the first
    // time starts from 0.
    return [best = std::map<std::string, int>{}]() mutable {
        const GameConfig& state = *GC::game();
        const int lastWon = state.getActiveLevels().levelID;
        // Testing before the call means that the claim's string is built only on failure, not on
        // every frame.
        if (state.coins < 0 || state.userSpecial_freeLetters < 0) require(false, "the player owes nothing");
        if (lastWon < best[state.mapLanguage]) require(false, "the last won level never falls");
        best[state.mapLanguage] = lastWon;
    };
}

}  // namespace

int winEveryLevel(int firstLevel) {
    return runTrials(kLanguages.size(), [firstLevel](int number) {
        const char* language = kLanguages.at(static_cast<std::size_t>(number));
        Trial trial{1};
        Pilot pilot{trial.device, trial.flight};
        pilot.afterEachFrame = watchOverProgress();
        chooseWordLanguage(pilot, language);
        if (firstLevel > 1) giveHeadStart(pilot, firstLevel);

        const int levels = GameData::getMaxLevels() - firstLevel;
        pilot.win(levels);
        const auto isFarewell = [](const Text* text) {
            return text->text() == Loc::winui_dialog_won_all_levels();
        };
        require(std::ranges::any_of(sight::texts(), isFarewell), "the game ends with its dialog");
        requireNoExceptions();
        fmt::print("{}: {} levels won in {} minutes of game time\n", language, levels,
                   std::chrono::duration_cast<std::chrono::minutes>(pilot.clock.now()).count());
    });
}

int letMonkeysPlay(int firstSeed, int seeds, int actions) {
    constexpr std::array kScreens{Screen::phone(), Screen::tallPhone(), Screen::tablet()};
    // The second "fill" makes the length 4, which shares no factor with the other lengths, and
    // gives half of the seeds working ads.
    constexpr std::array kAds{"fill", "no-fill", "fail", "fill"};
    constexpr std::array kStartLevels{1, 16, 1, 120, 9, 800, 40};
    return runTrials(seeds, [&](int number) {
        // The lists' lengths have no common factor, so a row of seeds meets every mix.
        const auto seed = static_cast<std::size_t>(std::int64_t{firstSeed} + number);
        Trial trial{seed};
        trial.device.screen = kScreens.at(seed % kScreens.size());
        trial.device.language = seed % 11 < 3 ? SystemLanguage::French : SystemLanguage::English;
        trial.flight.settings.set("ads", kAds.at(seed % kAds.size()));
        const bool isOffline = seed % 5 == 0;
        if (isOffline) trial.flight.settings.set("backend", "http://127.0.0.1:1");

        Pilot pilot{trial.device, trial.flight};
        const int level = kStartLevels.at(seed % kStartLevels.size());
        if (level > 1) giveHeadStart(pilot, level);
        // Each start without a connection stops at its dialog by way of an exception, which is logged.
        const int stoppedStarts = isOffline ? (level > 1 ? 2 : 1) : 0;
        pilot.afterEachFrame = watchOverProgress();
        try {
            pilot.monkey(actions);
            pilot.win(1);
            // The number is an upper limit: two exceptions are let through offline with a head
            // start, one offline without it, and none online.
            requireNoExceptions(stoppedStarts);
        } catch (const PilotError& error) {
            // The picture goes into the save folder, which survives because the new exception
            // unwinds through the trial. The seed in its message is what repeats the run.
            pilot.shot(trial.flight.saveFolder / "last.png");
            throw PilotError(fmt::format("seed {}: {}", seed, error.what()));
        }
    });
}

}  // namespace ombrila
