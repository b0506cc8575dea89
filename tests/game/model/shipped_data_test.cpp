#include <gmock/gmock.h>

#include "engine/base/utf8.h"
#include "framework/ui/text/localization.h"
#include "game/model/loading/data_loader.h"
#include "tests/support/model_game.h"

namespace ombrila {
namespace {

/// The wheel's letters for a word, as the player would spell it; shorter where the wheel lacks some.
std::string spellOnWheel(const WordModel& word, const LevelModel& level) {
    std::vector<std::string> wheel = level.getLettersForJourneUI();
    std::string spelled;
    for (const std::string& letter : utf8::characters(utf8::toLower(word.wordToEqual))) {
        const auto found = std::ranges::find(wheel, letter, utf8::toLower);
        if (found == wheel.end()) continue;
        spelled += *found;
        wheel.erase(found);
    }
    return spelled;
}

void expectWinnableWithClues(const LevelPtr& level) {
    SCOPED_TRACE(level->fullJSON);
    player().getActiveLVL()->createFor(player().mapLanguage, *level, false);
    EXPECT_EQ(std::ssize(level->getAllLockedDictionaryWords()), level->totalNormalWordsToUnlock);
    for (const WordPtr& word : level->getLockedWords()) {
        ASSERT_EQ(level->getWordForString(spellOnWheel(*word, *level)), word) << word->word;
        for (const int cell : word->coordinates) player().unlockGridPos(cell);
    }
    EXPECT_TRUE(player().isGameWon());
}

TEST(ShippedData, EveryLevelLoadsHasAZoneAndCluesAndCanBeWon) {
    TestGame game{{}, [](Node& node) { node.add<ScreenlessRoot>(); }};
    for (const char* language : {"English", "French", "Spain"}) {
        SCOPED_TRACE(language);
        player().mapLanguage = language;
        JSONUtils::reloadLevelsForCurrentLanguage({});
        ASSERT_TRUE(game.run.runUntil([&] { return GameData::loadedLanguage == language; }));
        ASSERT_EQ(GameData::getMaxLevels(), 1101);
        ASSERT_TRUE(player().startANewMap({1}));
        for (const LevelPtr& level : GameData::gameLevels) {
            EXPECT_TRUE(GameData::getZoneForLevel(level->lvlID)->existInLevelRange(level->lvlID));
            expectWinnableWithClues(level);
        }
    }
    for (const ZonePtr& zone : GameData::zonesData) {
        EXPECT_NE(KPXLoc::Get("journeyui_" + utf8::toLower(zone->zone)), "") << zone->zone;
    }
}

}  // namespace
}  // namespace ombrila
