/*
 * Turns generated levels into text: the level file, the dictionary's JSON, and two views for the
 * console. The functions only return strings, and the caller writes or prints them. The level
 * file's layout is a contract with readWordUse, which relies on four leading fields, then grid
 * words, then the mark and the bonus words.
 */
#include "tools/levels/output.h"

#include <algorithm>
#include <map>
#include <span>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "tools/levels/difficulty.h"
#include "tools/levels/word_use.h"

namespace ombrila::levels {
namespace {

constexpr std::size_t kLevelsPerSummaryLine = 100;

// Needs at least one level, since it reads the first and last and divides by the count. summarize
// never passes an empty span.
std::string summaryLine(std::span<const Level> levels) {
    std::map<std::size_t, int> wheelSizes;
    // Multisets keep duplicates in order, so the least, middle and greatest values can be read off
    // by position. An even count takes the upper middle: 3, 4, 6, 9 gives 3/6/9.
    std::multiset<std::size_t> wordCounts;
    std::multiset<int> widths;
    std::size_t bonusWords = 0;
    int offPlan = 0;
    for (const Level& level : levels) {
        ++wheelSizes[level.wheel.size()];
        wordCounts.insert(level.grid.words.size());
        widths.insert(level.grid.width);
        bonusWords += level.bonusWords.size();
        offPlan += std::ssize(level.wheel) != difficultyOf(level.id).letters;
    }
    const auto spread = [](const auto& values) {
        return fmt::format("{}/{}/{}", *values.begin(), *std::next(values.begin(), values.size() / 2),
                           *values.rbegin());
    };
    // The bonus average is a whole-number division: 250 words over 100 levels shows as 2.
    std::string line =
        fmt::format("{:4}-{:<4}  words {:8}  width {:8}  bonus {:3}  wheels", levels.front().id,
                    levels.back().id, spread(wordCounts), spread(widths), bonusWords / levels.size());
    for (const auto& [letters, count] : wheelSizes) line += fmt::format(" {}:{}", letters, count);
    if (offPlan > 0) line += fmt::format("  ({} not of the planned size)", offPlan);
    return line + '\n';
}

}  // namespace

// A grid word becomes "cat|2|0|True": word, column, row, and whether it runs across. Column comes
// before row.
std::string levelFile(const std::vector<Level>& levels) {
    std::string text;
    for (const Level& level : levels) {
        text +=
            fmt::format("{}\t{}\t{}\t{}", level.id, level.grid.width, level.grid.height, encode(level.wheel));
        for (const PlacedWord& place : level.grid.words) {
            text += fmt::format("\t{}|{}|{}|{}", encode(place.word), place.column, place.row,
                                place.across ? "True" : "False");
        }
        // A level without bonus words gets no mark at all, so its line ends with its last grid
        // word.
        if (!level.bonusWords.empty()) text += fmt::format("\t{}", kBonusMark);
        for (const Text& word : level.bonusWords) text += '\t' + encode(word);
        text += '\n';
    }
    return text;
}

std::string dictionaryFile(const Lexicon& lexicon, const RenderedDefinitions& definitions,
                           const WordUse& use) {
    // An entry a line keeps the differences between two versions readable.
    std::vector<std::string> lines;
    // Ids start at 1 and run on through both loops below, because each is the number of lines so
    // far plus one. The ordered JSON keeps name, id and desc in that order.
    const auto add = [&lines](const Text& word, const std::vector<Text>& definition) {
        nlohmann::ordered_json desc = nlohmann::ordered_json::array();
        for (const Text& line : definition) desc.push_back(encode(line));
        const nlohmann::ordered_json entry{{"name", encode(word)}, {"id", lines.size() + 1}, {"desc", desc}};
        lines.push_back(entry.dump());
    };
    for (const Entry& entry : lexicon.entries) add(entry.word, {entry.definition});
    // Only the bonus words of the levels: a base that no level lists serves only as its forms' meaning.
    for (const auto& [word, definition] : definitions.lines) {
        // A word that stands in some level's grid is absent from bonusOnlyWords, even if other
        // levels list it as a bonus word, so it gets no entry here.
        if (use.bonusOnlyWords.contains(word)) add(word, definition);
    }
    return fmt::format("{{\"entries\":[\n{}\n]}}\n", fmt::join(lines, ",\n"));
}

// Starts from a grid of dots and writes each word over it. Where words cross, the later one writes
// the shared cell again.
std::string describe(const Level& level) {
    std::vector<Text> rows(level.grid.height, Text(level.grid.width, U'·'));
    std::string words;
    for (const PlacedWord& place : level.grid.words) {
        words += ' ' + encode(place.word);
        for (int i = 0; i < std::ssize(place.word); ++i)
            rows[place.rowOf(i)][place.columnOf(i)] = place.word[i];
    }

    std::string text = fmt::format("Level {}: {}\n", level.id, encode(toUpper(level.wheel)));
    for (const Text& row : rows) {
        for (const char32_t letter : toUpper(row)) text += ' ' + encode({&letter, 1});
        text += '\n';
    }
    text += "words:" + words + "\nbonus:";
    for (const Text& word : level.bonusWords) text += ' ' + encode(word);
    return text + "\n\n";
}

// Cuts the levels into runs of 100, the last one shorter if need be: 250 levels give lines of 100,
// 100 and 50. No levels give the heading alone.
std::string summarize(const std::vector<Level>& levels) {
    std::string text = "levels     (least/median/most; bonus words on average; wheels as letters:levels)\n";
    for (std::size_t first = 0; first < levels.size(); first += kLevelsPerSummaryLine) {
        text += summaryLine(
            std::span{levels}.subspan(first, std::min(kLevelsPerSummaryLine, levels.size() - first)));
    }
    return text;
}

}  // namespace ombrila::levels
