/*
 * Runs the game's rules over whatever player and level data is loaded, as a session would:
 * rewards, hints, winning a level, and the journey. Many results are dropped, because the calls
 * are made for the work they do on that data. Where something must hold, `require` turns its
 * failure into an exception, and texts go through the stand's label. The functions act on the
 * global game state, so the player and the levels have to be loaded first.
 */
#include "tools/fuzz/play.h"

#include "game/model/gc.h"
#include "game/model/rules/daily_stars.h"
#include "game/model/rules/game_utils.h"
#include "game/model/rules/hint_words.h"
#include "services/game/ad_placements.h"
#include "tools/fuzz/stand.h"

namespace ombrila::fuzz {
namespace {

// Must run before findEveryWord, which uncovers the cells and words that hints are meant for.
void takeHints(Stand& stand, const LevelModel& level) {
    GameConfig& player = *GC::game();
    GUtils::canShowEffectFor(GUtils::EFF_FREE_HINT);
    if (const auto hint = WordUtils::getRandomWordForHint(nullptr)) {
        stand.show(hint->dictionary->getCutedFormatedDesc());
        player.addNewUnlockedBoughtHint(hint->word->word);
    }
    for (const int cell : player.getAdsHintLettersArray()) WordUtils::getWordForHintByPosAt(cell);
    const Cells hidden = player.getLockLettersArray();
    // Both `front` and `back` below need at least one hidden cell.
    if (hidden.empty()) return;
    // The ad's hint takes the last hidden cell and the bought letter the first, so they meet only
    // if a single cell is hidden.
    if (LevelModel::canWeAddAdsHint()) player.addAdsHintAtGridPos(hidden.back());
    if (LevelModel::canWeShowRVAdsForThisLevel()) level.incrementRVAdsForThisLevel();
    if (GUtils::tryToBuyForCoins(GameData::Data_costRandomLetter, nullptr)) {
        player.buyUnlockGridPos(hidden.front());
    }
}

void findEveryWord(Stand& stand, const LevelModel& level) {
    for (const WordPtr& word : level.words) {
        GC::game()->unlockWordInDictionary(word);
        // A cell where words cross is unlocked once for each of them, so unlocking has to bear
        // repetition.
        for (const int cell : word->coordinates) GC::game()->unlockGridPos(cell);
    }
    const DictionaryList found = level.getAllUnlockedDictionaryWords();
    if (!found.empty()) stand.show(found.back()->getFormatedDesc());
}

}  // namespace

void claimRewards() {
    GameConfig& player = *GC::game();
    player.incrementSession();
    player.getTimeSinceFirstOpenInMin();
    player.getNeedTimeToNextReview();
    player.getParsedRandomNotifications();
    // Here and below, a date or count moves on only if the game would allow the dialog or ad at
    // this moment, so the stored dates decide which branches run.
    if (player.canShowRateDialog()) player.updateLastShowRateDialogDate();
    if (player.canShowDailyRewardDialog()) player.updateDailyRewardLastDate();
    if (AdvertiseUtils::canShowAdsFor(AdsInfo::ALLOW_BALLOON_DAILY)) {
        AdvertiseUtils::incrementAdsFor(AdsInfo::ALLOW_BALLOON_DAILY);
    }
    GC::updateValueForCoins(GameData::Data_coinsWatchedVideo_ShopUI);
}

void playLevel(Stand& stand, int id) {
    GameConfig& player = *GC::game();
    // Only the level in progress is loaded with its state, and a tutorial level is started anew
    // even then.
    const bool continues = id == GC::activeLevel.level && !GC::isThisATutorialLevel();
    const LevelPtr level = continues ? player.loadAMap({id}) : player.startANewMap({id});
    // An id without a level is no finding; there is just nothing to play.
    if (!level) return;

    takeHints(stand, *level);
    findEveryWord(stand, *level);
    require(player.isGameWon(), "finding every word wins the level");
    GC::updateValueForCoins(player.gameFinishedAndUnlockNewLevel().scoreToAdd);
    GC::updateValueForStar(1);
    StarUtils::addStarForLevel(id, player.mapLanguage);
}

void walkJourney(Stand& stand) {
    for (int position = 0; position < GameData::getNumberOfWorlds(); ++position) {
        const ZonePtr zone = GameData::getZoneWithPosition(position);
        stand.show(zone->zone);
        zone->getAllBackgrounds();
        GC::game()->isZoneUnlocked(zone->zone);
        for (const int id : GameData::getZoneLevelsListFor(zone->zone)) {
            // The zones and the levels are read from separate files, so a zone can name a level
            // that the other file lacks.
            require(GameData::getLevel({id}) != nullptr, "a zone lists only levels that exist");
        }
    }
    // The same relation from the other side. A level that belongs to no zone is accepted and
    // skipped.
    for (const LevelPtr& level : GameData::gameLevels) {
        if (const ZonePtr zone = GameData::getZoneForLevel(level->lvlID)) {
            zone->getBackgroundForMission(level->lvlID);
        }
    }
}

}  // namespace ombrila::fuzz
