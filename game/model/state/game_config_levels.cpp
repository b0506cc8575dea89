/*
 * Keeps the way through the levels as a single number for each word language, the last level won,
 * from which the state of any level is worked out. A win goes through
 * `gameFinishedAndUnlockNewLevel`, which books it with `wonLevel`, counts the words in the active
 * record and hands over to `startANewMap`. `loadAMap` continues a record and turns to
 * `startANewMap` when the level no longer accepts it.
 */
#include <algorithm>
#include <map>

#include "game/model/gc.h"
#include "game/model/rules/tutorial_parts.h"
#include "game/model/state/word_languages.h"

namespace ombrila {
namespace {

constexpr int kBeyondEveryLevel = 9999;
// Bonus words past the fifth still count as found words but earn no coins.
constexpr int kPaidBonusWords = 5;
constexpr int kDeveloperCoins = 10;

constexpr const char* kLevelChanged =
    "We are very sorry - but we changed this mape. We need to reset this map to load a new one.";

}  // namespace

SavedLastLevel GameConfig::getActiveLevels() const {
    const WordLanguage* words = findWordLanguage(mapLanguage);
    // With an unknown word language level 1 counts as won, so level 2 is open, and
    // `setActiveLevels` stores nothing.
    return words ? this->*words->lastWon : SavedLastLevel{1, true};
}

void GameConfig::setActiveLevels(const SavedLastLevel& record) {
    if (const WordLanguage* words = findWordLanguage(mapLanguage)) this->*words->lastWon = record;
}

MapStateType GameConfig::getMapLevel(int id) const {
    // With 7 as the last level won, levels up to 7 are W, level 8 is U, and 9 and above are L.
    const int lastWon = getActiveLevels().levelID;
    if (id <= lastWon) return MapStateType::W;
    return id - 1 == lastWon ? MapStateType::U : MapStateType::L;
}

bool GameConfig::isZoneUnlocked(std::string_view name) const {
    // One open level is enough. A zone without levels stays locked, as `any_of` is false for an
    // empty list.
    return std::ranges::any_of(GameData::getZoneLevelsListFor(name),
                               [this](int id) { return isUnlockedLevel(id); });
}

bool GameConfig::userPassedLVL10() const {
    const bool hasPassed = isWonLevel(10);
    KPX::i("User passed lvl 10: " + textForm(hasPassed));
    return hasPassed;
}

bool GameConfig::wonLevel(int id) {
    // The check has to come first: storing the id of a level won long ago would lower the number
    // and lock the levels after it.
    if (isWonLevel(id)) return false;
    setActiveLevels({id, true});
    return true;
}

void GameConfig::setLastWonEverywhere(int id) {
    for (const WordLanguage& words : kWordLanguages) this->*words.lastWon = {id, true};
    GC::save();
}

void GameConfig::unlockAllLevels() {
    setLastWonEverywhere(kBeyondEveryLevel);
}

void GameConfig::lockAllLevels() {
    // Level 1 still counts as won, which leaves level 2 open.
    setLastWonEverywhere(1);
}

LevelPtr GameConfig::startANewMap(CurrentLevel level) {
    GameData::setOldLvlModel(nullptr);
    ActivePlayingLevel* record = findActiveLVL(mapLanguage, level.isChallenge);
    if (!record) {
        activlyPlayingGames.push_back(std::make_shared<ActivePlayingLevel>(mapLanguage, level.isChallenge));
        // The list holds shared pointers, so this raw pointer stays good even if the list grows
        // later.
        record = activlyPlayingGames.back().get();
    }
    GC::activeLevel = level;
    LevelPtr model = GameData::getActiveLevel();
    if (!model) {
        KPX::e("FATAL ERROR - THIS CANNOT HAPPEN!!!!!");
        return nullptr;
    }
    record->createFor(mapLanguage, *model, level.isChallenge);
    record->attachStarHintsAndOther();
    GC::save();
    return model;
}

LevelPtr GameConfig::loadAMap(CurrentLevel level) {
    GameData::setOldLvlModel(nullptr);
    const LevelPtr model = GameData::getLevel(level);
    if (!model) {
        KPX::e("FATAL ERROR 2 - THIS CANNOT HAPPEN!!!!!");
        return nullptr;
    }
    if (model->isCorrect(getActiveLVL())) return GameData::getActiveLevel();

    KPX::w("Restarting map.. Error in loading old played map by user " + textForm(level));
    LevelPtr restarted = startANewMap(level);
    GC::screens().showMessage(kLevelChanged, {});
    return restarted;
}

void GameConfig::countWords(const ActivePlayingLevel& record, EndLevelData& result) {
    const std::vector<std::string>& bonusWords = record.unlockedSpecialWordsIds;
    const int gridWords = static_cast<int>(record.unlockedWordsIds.size());
    result.isFirstTimeLevelUnlocked = true;
    result.foundWords = gridWords + static_cast<int>(bonusWords.size());
    result.scoreToAdd = gridWords + (KPX::isDeveloperVersion() ? kDeveloperCoins : 0);

    const LevelPtr level = GameData::getLevel(record.getCurrentActiveLVL());
    // With 12 grid words and 7 bonus words, `foundWords` is 19, while the coins are 12 plus those
    // of the first 5 bonus words. If the level cannot be found, each of these 5 pays the flat
    // `kCoinsPerWord`.
    for (int index = 0; index < kPaidBonusWords && index < std::ssize(bonusWords); ++index) {
        result.scoreToAdd +=
            level ? level->coinsForSpecialWord(bonusWords[index]) : LevelModel::kCoinsPerWord;
    }
    userLeaderboardUnlockedWords += result.foundWords;
}

EndLevelData GameConfig::gameFinishedAndUnlockNewLevel() {
    const int won = getActiveMap().level;
    // The last level of the data is never reached: the one before it follows itself.
    const CurrentLevel next{won + 1 < GameData::getMaxLevels() ? won + 1 : won};
    const LevelPtr nextModel = GameData::getLevel(next);

    EndLevelData result{.isTutorialLvl = nextModel && nextModel->isTutorialLevel(),
                        .nextLevelMapId = next.level,
                        .activePreviousLevel = won};
    // Must be asked before anything else marks the level as won, because the answer decides
    // whether the words count. A developer version counts them on repeated wins too.
    const bool isFirstWin = wonLevel(won);
    const ActivePlayingLevel* record = getActiveLVL();
    if (record && (isFirstWin || KPX::isDeveloperVersion())) countWords(*record, result);

    // Only now may the record be cleared: `won` and the word counts were taken from it above.
    clearActiveLevel();
    // Starting saves, unless there is no such level.
    if (!startANewMap(next)) GC::save();
    logTutorialEvents(won);
    return result;
}

void GameConfig::logTutorialEvents(int wonLevel) {
    static const std::map<int, std::string> steps = {
        {1, TutorialParts::Tutorial1}, {2, TutorialParts::Tutorial2},  {3, TutorialParts::Tutorial3},
        {4, TutorialParts::Tutorial4}, {5, TutorialParts::Tutorial5},  {6, TutorialParts::Tutorial6},
        {7, TutorialParts::Tutorial7}, {10, TutorialParts::Tutorial8},
    };
    // Levels 8 and 9 have no step, so after level 7 the next one reported is level 10.
    if (const auto step = steps.find(wonLevel); step != steps.end())
        GC::screens().trackTutorial(step->second);
}

}  // namespace ombrila
