#include "tools/levels/word_use.h"

#include <istream>
#include <set>

namespace ombrila::levels {
namespace {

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
    WordUse use;
    std::string line;
    while (std::getline(levelFile, line)) {
        std::vector<std::string_view> fields;
        for (std::size_t start = 0; start <= line.size();) {
            const std::size_t end = std::min(line.find('\t', start), line.size());
            fields.emplace_back(line.data() + start, end - start);
            start = end + 1;
        }
        bool bonus = false;
        for (std::size_t index = 4; index < fields.size(); ++index) {
            const std::string_view field = fields[index];
            if (field == kBonusMark) {
                bonus = true;
            } else if (bonus) {
                ++use.bonusOnlyWords[decode(field)];
            } else if (!field.empty()) {
                ++use.gridWords[decode(field.substr(0, field.find('|')))];
            }
        }
    }
    dropGridWords(use);
    return use;
}

}  // namespace ombrila::levels
