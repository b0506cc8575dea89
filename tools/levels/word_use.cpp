/*
 * Counts how many levels use each word, from levels in memory or from a level file's lines. Both
 * ways fill the two maps first and then remove grid words from the bonus ones.
 */
#include "tools/levels/word_use.h"

#include <istream>

namespace ombrila::levels {
namespace {

/// A level's line starts with its id, its grid's width and height, and its wheel.
constexpr std::size_t kFirstWordField = 4;

// Must wait until all levels are counted: a bonus word of level 1 may stand in the grid of level
// 9.
void dropGridWords(WordUse& use) {
    std::erase_if(use.bonusOnlyWords, [&](const auto& word) { return use.gridWords.contains(word.first); });
}

}  // namespace

WordUse wordUseOf(const std::vector<Level>& levels) {
    WordUse use;
    for (const Level& level : levels) {
        for (const PlacedWord& place : level.grid.words) ++use.gridWords[place.word];
        for (const Text& word : level.bonusWords) ++use.bonusOnlyWords[word];
    }
    dropGridWords(use);
    return use;
}

WordUse readWordUse(std::istream& levelFile) {
    const Text bonusMark = decode(kBonusMark);
    WordUse use;
    for (std::string line; std::getline(levelFile, line);) {
        const std::vector<Text> fields = split(decode(line), U'\t');
        bool bonus = false;
        // A line with four fields or fewer, such as a blank one, adds nothing.
        for (std::size_t index = kFirstWordField; index < fields.size(); ++index) {
            const Text& field = fields[index];
            if (field == bonusMark) {
                bonus = true;
            } else if (bonus) {
                ++use.bonusOnlyWords[field];
            } else if (!field.empty()) {
                // "cat|2|0|True" counts as "cat"; a field without a bar counts whole.
                ++use.gridWords[field.substr(0, field.find(U'|'))];
            }
        }
    }
    dropGridWords(use);
    return use;
}

}  // namespace ombrila::levels
