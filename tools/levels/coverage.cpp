/*
 * Counts how many of the levels' words come with a definition and writes the result as text. Words
 * are tallied in two Shares, one for the grid and one for bonus-only words, and the undefined ones
 * of both also go to one list. That list is sorted and printed after the two totals.
 */
#include "tools/levels/coverage.h"

#include <algorithm>

#include <fmt/format.h>

namespace ombrila::levels {
namespace {

struct Share {
    int words = 0;
    int definedWords = 0;
    int listings = 0;
    int definedListings = 0;

    // A word counts once in words but timesListed times in listings. After add(3, true) and add(1,
    // false), 1 of 2 words is defined, or 50.0 %, but 3 of 4 listings, or 75.0 %.
    void add(int timesListed, bool defined) {
        ++words;
        listings += timesListed;
        definedWords += defined;
        definedListings += defined ? timesListed : 0;
    }

    std::string describe(std::string_view what) const {
        // An empty share reads as fully covered, which also avoids dividing by zero.
        const auto percent = [](int part, int whole) { return whole == 0 ? 100.0 : 100.0 * part / whole; };
        return fmt::format(
            "{}: {} of {} defined ({:.1f} %), {:.1f} % of the {} times that levels list them\n", what,
            definedWords, words, percent(definedWords, words), percent(definedListings, listings), listings);
    }
};

}  // namespace

std::string coverageReport(const WordUse& use, const Lexicon& lexicon,
                           const RenderedDefinitions& definitions) {
    std::set<Text> hinted;
    for (const Entry& entry : lexicon.entries) hinted.insert(entry.word);

    Share grid;
    Share bonus;
    std::vector<std::pair<Text, int>> undefined;
    const auto count = [&](Share& share, const Text& word, int timesListed, bool defined) {
        share.add(timesListed, defined);
        if (!defined) undefined.emplace_back(word, timesListed);
    };
    for (const auto& [word, timesListed] : use.gridWords)
        count(grid, word, timesListed, hinted.contains(word));
    for (const auto& [word, timesListed] : use.bonusOnlyWords) {
        // A lexicon word that no grid of these levels holds is still written with its hint.
        count(bonus, word, timesListed, hinted.contains(word) || definitions.lines.contains(word));
    }
    // Words with equal counts stay in the order counted, grid words first.
    std::ranges::stable_sort(undefined, std::greater{}, &std::pair<Text, int>::second);

    std::string report = grid.describe("grid words") + bonus.describe("bonus-only words");
    if (!undefined.empty()) report += "without a definition, with the number of levels that list it:\n";
    for (const auto& [word, timesListed] : undefined)
        report += fmt::format("{}\t{}\n", encode(word), timesListed);
    return report;
}

}  // namespace ombrila::levels
