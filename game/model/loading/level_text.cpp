/*
 * Builds LevelModels from tab-separated lines or from the old JSON form. Both ways collect the
 * words first and then call buildGrid, which checks the sizes and writes the letters of the grid
 * words into their cells. readLevelText parses each level line only to check it and keeps its id
 * and text; readLevelLine parses a line in full, bonus words included.
 */
#include "game/model/loading/level_text.h"

#include <algorithm>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "engine/base/utf8.h"
#include "framework/core/data/plain_text.h"
#include "framework/core/data/strict.h"
#include "framework/core/save/savable.h"

namespace ombrila {
namespace {

// Positions in a line split at tabs. kFirstWord is also the number of fixed fields before the
// words.
enum LevelField : std::size_t { kId, kWidth, kHeight, kWheel, kFirstWord };
enum WordPart : std::size_t { kText, kColumn, kRow, kDirection };

constexpr std::string_view kBonusWordsFollow = "nIG";
constexpr int kFewestTabsOfALevel = 2;

// The message names the level, so lvlID must be set before the first check.
void require(bool holds, const LevelModel& level, std::string_view otherwise) {
    if (!holds) throw std::invalid_argument(fmt::format("level {}: {}", level.lvlID, otherwise));
}

// The word needs its place set before this call, since its coordinates are worked out here from
// the grid's width and height.
void writeIntoGrid(WordModel& word, LevelModel& level) {
    // A word may run over the right edge into the next row, so only the grid's ends bound it.
    const auto isCell = [&](int index) { return index >= 0 && index < std::ssize(level.grid); };
    require(isCell(word.gridPosX) && isCell(word.gridPosY), level, "a word starts outside the grid");
    word.initWord(level.gridWidth, level.gridHeight);
    // Every coordinate is checked before the first letter is written, because the loop below uses
    // them as indexes without a check. Where words cross, the later word's letter stays in the
    // shared cell.
    require(std::ranges::all_of(word.coordinates, isCell), level, "a word leaves the grid");
    for (int letter = 0; letter < std::ssize(word.coordinates); ++letter) {
        level.grid[word.coordinates[letter]] = word.getLetter(letter);
    }
}

// Needs the sides, the wheel letters and the words in place. It adds to totalNormalWordsToUnlock
// without resetting it, so it must run once for a level.
void buildGrid(LevelModel& level) {
    const auto isSide = [](int side) { return side >= 1 && side <= LevelModel::kMaxSide; };
    require(isSide(level.gridWidth) && isSide(level.gridHeight), level, "the board cannot hold this grid");
    require(std::ssize(level.getLettersForJourneUI()) <= LevelModel::kMaxWheelLetters, level,
            "the wheel cannot hold so many letters");
    // The sides were bounded above, which bounds this allocation too: 5 by 4 gives 20 cells, each
    // empty until a word fills it.
    level.grid.assign(static_cast<std::size_t>(level.gridWidth) * level.gridHeight, LevelModel::kNoLetter);
    for (const WordPtr& word : level.words) {
        // Bonus words have no cells and do not count towards the words to unlock.
        if (word->notOnGrid) continue;
        writeIntoGrid(*word, level);
        ++level.totalNormalWordsToUnlock;
    }
}

WordPtr makeWord(std::string_view text, bool isBonus, std::string_view language) {
    auto word = std::make_shared<WordModel>();
    word->word = text;
    word->wordToEqual = compareForm(text, language);
    word->notOnGrid = isBonus;
    return word;
}

// For "cat|2|1|1" the column is 2, the row 1 and the last part the direction. With fewer than
// three parts or an empty column the word keeps its initial place, and without a fourth part its
// initial direction.
void readPlace(std::string_view entry, WordModel& word) {
    const auto parts = strings::split(entry, "|");
    if (parts.size() <= kRow || parts[kColumn].empty()) return;
    word.gridPosX = strict::number(parts[kColumn]);
    word.gridPosY = strict::number(parts[kRow]);
    if (parts.size() > kDirection) word.isHorizontal = strict::flag(parts[kDirection]);
}

// An entry without '|' is taken whole as the word, since find then gives npos. A place written
// after a bonus word is ignored.
WordPtr readWordEntry(std::string_view entry, bool isBonus, std::string_view language) {
    WordPtr word = makeWord(entry.substr(0, entry.find('|')), isBonus, language);
    word->coins = LevelModel::kCoinsPerWord;
    if (!isBonus) readPlace(entry, *word);
    return word;
}

// An "answer" key marks a question word, which must then have "question" and "letters" as well;
// without it "word" is required.
WordPtr readOldWord(const Json& object, bool isBonus, std::string_view language) {
    const bool isQuestion = object.contains("answer");
    WordPtr word = makeWord(object.at(isQuestion ? "answer" : "word").get<std::string>(), isBonus, language);
    if (isQuestion) {
        object.at("question").get_to(word->question);
        object.at("letters").get_to(word->availableLetters);
    }
    word->gridPosX = KPXSavable::readInt("gridX", object);
    word->gridPosY = KPXSavable::readInt("gridY", object);
    word->coins = KPXSavable::readInt("coins", object);
    word->isHorizontal = KPXSavable::readBool("horizontal", object, true);
    return word;
}

// A null list counts as no words, while an entry that cannot be read throws and ends the level.
void readOldWords(const Json& words, bool areBonus, std::string_view language, LevelModel& level) {
    if (words.is_null()) return;
    for (const Json& word : strict::list(words)) level.words.push_back(readOldWord(word, areBonus, language));
}

enum class BonusWords { Read, Skip };

LevelPtr readLine(std::string_view line, std::string_view language, BonusWords bonusWords) {
    const auto fields = strings::split(line, "\t");
    auto level = std::make_shared<LevelModel>();
    level->fullJSON = line;
    level->lvlID = strict::number(fields[kId]);
    require(fields.size() > kWheel, *level, "the line ends before the wheel letters");
    // The line is copied into the save, whose JSON can hold nothing but UTF-8.
    require(utf8::isValid(line), *level, "the line is not UTF-8");
    level->gridWidth = strict::number(fields[kWidth]);
    level->gridHeight = strict::number(fields[kHeight]);
    level->availableLetters = utf8::characters(fields[kWheel]);

    // At least four fields are certain after the check above, so this unsigned subtraction cannot
    // wrap below zero.
    level->words.reserve(fields.size() - kFirstWord);
    bool areBonus = false;
    for (std::size_t index = kFirstWord; index < fields.size(); ++index) {
        // The marker switches the rest of the line to bonus words. With the fields "cat|0|0|1",
        // "nIG", "act", Read gives a grid word and a bonus word, while Skip stops with "cat"
        // alone.
        if (fields[index] == kBonusWordsFollow) {
            if (bonusWords == BonusWords::Skip) break;
            areBonus = true;
        } else if (!fields[index].empty()) {
            level->words.push_back(readWordEntry(fields[index], areBonus, language));
        }
    }
    buildGrid(*level);
    return level;
}

}  // namespace

LevelList readLevelText(std::string_view text, std::string_view language) {
    LevelList levels{std::string{language}};
    for (const std::string_view line : linesOf(text)) {
        // A line with exactly two tabs passes here, but its three fields end before the wheel
        // letters, so readLine throws.
        if (std::ranges::count(line, '\t') < kFewestTabsOfALevel) continue;
        // Bonus words are most of the text, and none can make a level fail.
        levels.addLine(readLine(line, language, BonusWords::Skip)->lvlID, std::string{line});
    }
    return levels;
}

LevelPtr readLevelLine(std::string_view line, std::string_view language) {
    return readLine(line, language, BonusWords::Read);
}

// Here fullJSON holds the dumped object, not a tab-separated line. "words" must be present, though
// it may be null; "wordsNotOnGrid" may be absent.
LevelPtr readOldLevelJson(const Json& object, std::string_view language) {
    auto level = std::make_shared<LevelModel>();
    level->lvlID = strict::integer(object.at("id"));
    level->gridWidth = strict::integer(object.at("width"));
    level->gridHeight = strict::integer(object.at("height"));
    level->availableLetters = KPXSavable::readStringList("letters", object);
    readOldWords(object.at("words"), false, language, *level);
    if (object.contains("wordsNotOnGrid")) readOldWords(object.at("wordsNotOnGrid"), true, language, *level);
    buildGrid(*level);
    level->fullJSON = object.dump();
    return level;
}

}  // namespace ombrila
