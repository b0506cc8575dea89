/*
 * Brings up the player's state, picks the current level from it and starts the loading of the
 * level data. `loadConfig` settles `configGame` from the current save, the legacy save or a new
 * state, in that order; `onAwake` already uses that state and queues the remaining start steps.
 * The static helpers share the same state through `game()`, and the current level through
 * `activeLevel`.
 */
#include "game/model/game_root.h"

#include <stdexcept>

#include <nlohmann/json.hpp>

#include "engine/base/run_end.h"
#include "engine/base/utf8.h"
#include "framework/core/data/json_text.h"
#include "framework/core/files/files_utils.h"
#include "framework/core/game_settings.h"
#include "framework/core/log/attempt.h"
#include "framework/ui/text/font_manager.h"
#include "framework/ui/text/localization.h"
#include "game/model/loading/data_loader.h"

namespace ombrila {
namespace {

constexpr const char* kLegacySave = "gameConfigSaveJSON.save";
constexpr int kFirstAfterStartLevels = 6;
constexpr int kLastWithoutInterstitials = 10;

// These members are static and outlive the controller, so they are put back to the values that
// their declarations give them.
const OnRunEnd forgetLevel{[] {
    GameRoot::blockInput = false;
    GameRoot::unlockButtonMode = GameUnlockMapType::UnlockMapNone;
    GameRoot::activeLevel = CurrentLevel::none();
    GameRoot::startVersionOfData = GameRoot::kBuiltInDataVersion;
}};

// Assigns rather than adds: `loadConfig` and `gameInit` both call it, and a second run still
// leaves 150 coins, not 300.
void giveStartResources(GameConfig& state) {
    state.coins = GameData::Data_startCoins;
    state.userSpecial_freeLetters = GameData::Data_startFreeHints;
}

}  // namespace

void GameRoot::save() {
    if (KPX* root = KPX::instance()) root->saveGame();
}

RuleScreens& GameRoot::screens() {
    // The cast goes by way of `GameRoot` because `KPX` and `RuleScreens` are separate bases of it,
    // and the pointer may have to shift between them.
    return *static_cast<GameRoot*>(KPX::instance());
}

void GameRoot::updateValueForCoins(std::int64_t amount) {
    game()->coins += amount;
}

void GameRoot::updateValueForStar(std::int64_t amount) {
    game()->starNumber += amount;
}

bool GameRoot::isThisATutorialLevel() {
    return activeLevel.level < LevelModel::kFirstAfterTutorial;
}

bool GameRoot::isThisAStartLevel() {
    return activeLevel.level < kFirstAfterStartLevels;
}

bool GameRoot::isStartLevelsWon() {
    return game()->isWonLevel(kLastWithoutInterstitials);
}

int GameRoot::getCurrentLvlForAnalytics() {
    const LevelPtr level = getActiveLevel();
    return level ? level->lvlID : -1;
}

void GameRoot::updateActiveLevelsAsNormalAfterLoad() {
    activeLevel = game()->getActiveMapID_OB();
    // A level in progress that cannot be played gives way to the one after the last won, as if it
    // had never begun, rather than to the first. Without a won level, the menu offers to play.
    const int lastWon = game()->getActiveLevels().levelID;
    // While no levels are loaded the test is skipped, since a level that is not found says nothing
    // then. With level 12 as the last won and an unknown level in progress, the current level
    // becomes 13.
    if (lastWon > 0 && GameData::getMaxLevels() > 0 && !GameData::getLevel(activeLevel)) {
        activeLevel = CurrentLevel::create(lastWon + 1, false);
    }
}

void GameRoot::updateActiveLevelsAsChallenge() {
    const std::optional<CurrentLevel> challenge = game()->getActiveChallengeMap();
    // No challenge and a challenge with a level of 0 or less both end as `none()`.
    activeLevel = challenge && challenge->level > 0 ? *challenge : CurrentLevel::none();
}

void GameRoot::clearActiveLvl() {
    activeLevel = CurrentLevel::none();
    game()->clearDeveloperAllActiveLevels();
}

std::shared_ptr<KPXSavableGameConfig> GameRoot::createNewGameConfig() {
    return std::make_shared<GameConfig>();
}

// Returns true only when neither save gave a state. A player with a legacy save is no first open:
// the state is taken over as it is, without the start resources.
bool GameRoot::loadConfig() {
    configGame = loadCurrentSave();
    if (configGame) {
        updateActiveLevelsAsNormalAfterLoad();
        return false;
    }
    configGame = loadLegacySave();
    const bool isFirstOpen = !configGame;
    if (isFirstOpen) {
        configGame = createNewGameConfig();
        // Already in the first save: whoever leaves during start-up has no second first open.
        giveStartResources(*game());
    }
    updateActiveLevelsAsNormalAfterLoad();
    // Written at once, so that the state taken over or newly made exists as a current save without
    // waiting for the next change.
    saveGame();
    return isFirstOpen;
}

std::shared_ptr<GameConfig> GameRoot::loadCurrentSave() {
    if (!existCustomSaveFrom(GameConfig::NAME)) return nullptr;
    // The cast relies on the factory passed here, which makes a `GameConfig`.
    return std::static_pointer_cast<GameConfig>(
        customLoadFrom(GameConfig::NAME, [this] { return createNewGameConfig(); }));
}

std::shared_ptr<GameConfig> GameRoot::loadLegacySave() {
    // Held over both the check and the reading, so that no other holder of this lock can change
    // the file in between.
    const std::scoped_lock lock{fileLockThis};
    if (!KPXFilesUtils::ExistFile(kLegacySave)) return nullptr;
    std::shared_ptr<GameConfig> state;
    attempt("Error while loading config", [&] {
        const auto text = KPXFilesUtils::readStringFromFile(KPXFilesUtils::pathOf(kLegacySave));
        // This throw and the next leave `state` null, which `loadConfig` takes as a first open.
        if (!text) throw std::runtime_error("the old save cannot be read");
        // Text that is not a state is no state: the player gets a first open, not an empty one.
        const Json parsed = parseJson(*text);
        if (!parsed.is_object()) throw std::runtime_error("the old save is not a JSON object");
        state = std::make_shared<GameConfig>();
        state->fromJSON(parsed);
    });
    return state;
}

void GameRoot::addAvailableFonts(KPXFontMgr& fonts) {
    fonts.addFontData(KPXLocalization::ENGLISH, "FredokaOne-Regular",
                      {{KPXFontType::FontNormal, "Atlas Material"},
                       {KPXFontType::FontOutline, "Outline"},
                       {KPXFontType::FontShadow, "Shadow Small"}});
}

void GameRoot::addAvailableLangauges() {
    for (const char* language :
         {KPXLocalization::ENGLISH, KPXLocalization::FRENCH, KPXLocalization::SPANISH}) {
        KPXLocalization::addLang(language);
    }
}

void GameRoot::onAwake() {
    KPXGameSettings::alwaysSkipOurAds = true;
    if (!isRelease()) game()->unlockAllLevels();
    updateProgress();
    addStartAction([this] { gameInit(); });
    addStartAction([this] { parseAndLoadLevels(); });
    addStartAction([this] { prepareMainUI(); });
}

void GameRoot::gameInit() {
    if (KPXGameSettings::isFirstOpen) {
        i("Set first resources for player");
        giveStartResources(*game());
    }
    updateProgress();
}

void GameRoot::parseAndLoadLevels() {
    // The load ends after this call has returned, perhaps when the controller is gone;
    // `whileAlive` ties the callback to its life.
    JSONUtils::reloadLevelsForCurrentLanguage(whileAlive(*this, [this] { updateProgress(); }));
}

// A session that is no fresh start goes on at once with the data in use. A fresh one reloads, and
// `delegateFinish` runs when that load ends, which can be as late as a retry by the player. If the
// load queued in `onAwake` is still reading the dictionary of the same language, this one joins
// it.
void GameRoot::onStartedNewSession(bool isFreshStart, int /*sceneId*/, Action delegateFinish) {
    i("onStartedNewSession => isFreshStart " + textForm(isFreshStart));
    if (!isFreshStart) {
        delegateFinish();
        return;
    }
    updateProgress();
    i("Language: " + utf8::toUpper(game()->language));
    JSONUtils::reloadLevelsForCurrentLanguage(whileAlive(*this, [this, finish = std::move(delegateFinish)] {
        updateProgress();
        finish();
    }));
}

}  // namespace ombrila
