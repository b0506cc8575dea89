/*
 * Loads the word language's data in two stages and swaps it in when the levels are complete. A
 * worker reads the dictionary, then `continueWithLevels` reads the levels and `putInUse` moves
 * both into `GameData`. Until then the results sit in a `Load`, which the two callbacks keep alive
 * while `loadUnderWay` only observes it. Each stage has one retry on the built-in levels; if that
 * fails too, `giveUp` decides between the old data and a retry by the player.
 */
#include "game/model/loading/data_loader.h"

#include <stdexcept>
#include <utility>

#include <fmt/format.h>

#include "engine/base/run_end.h"
#include "engine/base/utf8.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/game_settings.h"
#include "framework/core/jobs/thread.h"
#include "framework/core/log/attempt.h"
#include "framework/ui/text/localization.h"
#include "game/model/gc.h"
#include "game/model/loading/dictionary_json.h"
#include "game/model/loading/level_text.h"

namespace ombrila {

/// What one load has read so far. Nothing else sees it until it is whole.
struct JSONUtils::Load {
    std::string language;
    /// The language as the file names have it.
    std::string prefix;
    OnFinishLoadingDelegate end;
    Dictionary dictionary;
    LevelList levels;
};

std::weak_ptr<JSONUtils::Load> JSONUtils::loadUnderWay;

namespace {

constexpr const char* kNewerLevelsFolder = "data/";
constexpr const char* kLoadFailedKey = "global_levels_load_failed";

/// The ends of the loads that failed with no data to fall back on. They share one message, since a
/// second would replace the first, and with it the retry that start-up may be waiting for.
std::vector<OnFinishLoadingDelegate> waitingForRetry;
const OnRunEnd forgetWaiting{[] { waitingForRetry.clear(); }};

void retryWaitingLoads() {
    // The list is emptied before the loop because a load that fails again at once adds its end to
    // this same vector.
    for (const auto& end : std::exchange(waitingForRetry, {})) JSONUtils::reloadLevelsForCurrentLanguage(end);
}

std::string resourceText(const std::string& name) {
    return std::string(utf8::withoutByteOrderMark(KPXFilesUtils::readResource("Data/" + name).value_or("")));
}

std::string newerLevelText(const std::string& name) {
    const std::optional<std::string> bytes = KPXFilesUtils::LoadFastBinary(name, kNewerLevelsFolder);
    if (!bytes) throw std::runtime_error("the newer level file cannot be read");
    std::string text = cipher::decrypt(*bytes, KPXGameSettings::encryptVector);
    KPX::i("Decrypting levels...");
    if (!text.starts_with('{')) {
        // Drops one whole letter rather than one byte: a byte order mark, for example, takes three
        // bytes in UTF-8.
        const std::string_view first = utf8::slice(text, 0, 1);
        KPX::w(fmt::format("Wrong first sign - need to remove it. {}", first));
        text.erase(0, first.size());
    }
    return text;
}

std::string levelText(const std::string& prefix) {
    const std::string name = prefix + "_Levels";
    const int savedVersion = GC::game()->apiSaveVersion;
    const bool hasNewerFile = KPXFilesUtils::ExistSave(name, kNewerLevelsFolder);
    KPX::i(fmt::format("parseLevels CURR: {} START: {} FILE EXIST: {}", savedVersion, GC::startVersionOfData,
                       textForm(hasNewerFile)));
    // The newer file needs both to exist and to have a higher version: with a start version of
    // 1100, a saved 1100 reads the built-in levels and a saved 1101 the newer file.
    return hasNewerFile && GC::startVersionOfData < savedVersion ? newerLevelText(name)
                                                                 : resourceText(name + ".txt");
}

/// Runs a stage of the load and, should it throw, once more on the built-in data.
bool runWithOneRetry(const char* failure, const Action& stage) {
    // The stage may run twice, so it has to start afresh each time. False means that both runs
    // threw.
    try {
        stage();
        return true;
    } catch (const std::exception&) {
        KPX::e(failure);
    }
    // Makes the version test in `levelText` fail: a saved 1200 gives 1202, and 1202 < 1200 is
    // false. The value stays, so later loads read the built-in levels too until the saved version
    // exceeds it or the value is reset.
    GC::startVersionOfData = GC::game()->apiSaveVersion + 2;
    return attempt("The built-in levels cannot be loaded", stage);
}

// Needs `GameData::gameLevels` in place, since the map is built from it. A throw skips the steps
// that follow, but `putInUse` catches it and the levels stay in use.
void prepareZones() {
    JSONUtils::parseStartZonesInfo();
    JSONUtils::createMapFor(GameData::map_levelsZoneOB, GameData::gameLevels);
    GameData::prepareZoneLevelsForOB();
    GC::screens().fetchMissingBackgrounds();
}

}  // namespace

void JSONUtils::reloadLevelsForCurrentLanguage(Action finish) {
    const OnFinishLoadingDelegate end = finish ? std::move(finish) : [] {};
    const auto start = [&] { autoParseLevelsForCurrentLanguage(end); };
    // Covers only the work up to the start of the worker; the levels have a retry of their own in
    // `continueWithLevels`.
    if (!runWithOneRetry("Error in loading jsons... Loading default data", start)) giveUp(end);
}

void JSONUtils::autoParseLevelsForCurrentLanguage(const OnFinishLoadingDelegate& end) {
    const std::string& language = GC::game()->mapLanguage;
    if (const std::shared_ptr<Load> underWay = loadUnderWay.lock();
        underWay && underWay->language == language) {
        // Ends run in the order in which they joined. Joining is possible until
        // `continueWithLevels` takes `end` out of the load.
        underWay->end = [earlier = std::move(underWay->end), end] {
            earlier();
            end();
        };
        return;
    }
    const auto load = std::make_shared<Load>(Load{language, utf8::toUpper(language), end});
    loadUnderWay = load;
    parseDictionary(load);
}

void JSONUtils::parseDictionary(const std::shared_ptr<Load>& load) {
    // Shared, since the dictionary keeps it to read each entry when it is first asked for.
    auto parse =
        [load, text = std::make_shared<const std::string>(resourceText(load->prefix + "_Dictionary.json"))] {
            // Without a dictionary the load still goes on, and the levels come into use with an
            // empty one.
            if (text->empty()) {
                KPX::w("There is no dictionary for language: " + load->prefix);
            } else if (std::optional<Dictionary> dictionary = readDictionaryJson(text)) {
                load->dictionary = std::move(*dictionary);
                KPX::i(fmt::format("Dictionary size: {}", load->dictionary.size()));
            }
        };
    KPXThread::onStart(std::move(parse), [load] { continueWithLevels(*load); });
}

void JSONUtils::continueWithLevels(Load& load) {
    // The worker may be the last to let go of the load, and the callback belongs to this thread.
    const OnFinishLoadingDelegate end = std::exchange(load.end, {});
    // A load of another language may have taken this place meanwhile, and its entry must stay.
    if (loadUnderWay.lock().get() == &load) loadUnderWay.reset();
    // The word language changed while the worker was reading. This result is dropped, and the same
    // end is handed to a load of the new language, so its caller is still answered.
    if (load.language != GC::game()->mapLanguage) {
        reloadLevelsForCurrentLanguage(end);
        return;
    }
    if (!load.dictionary.empty()) GC::screens().updateProgress();
    if (!runWithOneRetry("Error in loading jsons levels... Loading default levels",
                         [&] { chooseNextParser(load); })) {
        giveUp(end);
        return;
    }
    putInUse(load);
    end();
}

void JSONUtils::chooseNextParser(Load& load) {
    // A first run that failed may have left levels behind, which the retry must not build on.
    load.levels = {};
    parseLevels(load);
}

void JSONUtils::parseLevels(Load& load) {
    const std::string text = levelText(load.prefix);
    GC::screens().updateProgress();
    attempt("Something wrong with parsing levels...",
            [&] { load.levels = readLevelText(text, load.language); });
    // Turns a failed parse, which `attempt` has swallowed, and a text without levels into one
    // exception, the signal for `runWithOneRetry`.
    if (load.levels.empty()) throw std::runtime_error("no levels for " + load.prefix);
    KPX::i(fmt::format("Number of levels: {}", load.levels.size()));
    GC::screens().updateProgress();
}

void JSONUtils::putInUse(Load& load) {
    GameData::loadedLanguage = load.language;
    GameData::dictionaryWords = std::move(load.dictionary);
    GameData::gameLevels = std::move(load.levels);
    // Cleared before the zones are prepared, so that a failure there leaves no positions that
    // belong to the former levels.
    GameData::map_levelsZoneOB.clear();
    attempt("Exception in gameInit SeparateInitialUtils", prepareZones);
}

void JSONUtils::giveUp(const OnFinishLoadingDelegate& end) {
    const std::string message = KPXLoc::Get(kLoadFailedKey);
    // An empty `loadedLanguage` means that no load has succeeded yet, so `end` is kept instead of
    // run. Two such failures give one message, and closing it retries both.
    if (GameData::loadedLanguage.empty()) {
        waitingForRetry.push_back(end);
        if (waitingForRetry.size() == 1) GC::screens().showMessage(message, retryWaitingLoads);
        return;
    }
    // If Spanish is in use and French fails, the word language goes back to Spanish and so matches
    // the data again before `end` runs.
    GC::game()->mapLanguage = GameData::loadedLanguage;
    GC::screens().showMessage(message, {});
    end();
}

}  // namespace ombrila
