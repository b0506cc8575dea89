/*
 * Reads a language model and picks words that could join the lexicon. One pass through the lexicon
 * collects the known words and files its entries by wheel; a second pass, through the model,
 * filters its words and counts the entries that each could spell. Sorting comes last.
 */
#include "tools/levels/candidates.h"

#include <algorithm>
#include <fstream>
#include <sstream>

namespace ombrila::levels {

std::vector<Candidate> findCandidates(const std::filesystem::path& model, const Lexicon& lexicon,
                                      const Language& language, Spelling& spelling) {
    std::ifstream lines{model};
    if (!lines) throw std::runtime_error("cannot read " + model.string() + ": run scripts/setup levels");

    std::set<Text> known = lexicon.blocked;
    Anagrams<Text> anagrams;
    for (const Entry& entry : lexicon.entries) {
        known.insert(entry.word);
        anagrams.add(language.wheelOf(entry.word), entry.word);
    }

    // Lines of a count and a word come first; the pairs of words after them are of no use here.
    std::vector<Candidate> candidates;
    for (std::string line; std::getline(lines, line) && !line.starts_with("\\2-grams");) {
        long count = 0;
        std::string utf8;
        if (!(std::istringstream{line} >> count >> utf8)) continue;
        const Text word = decode(utf8);
        // The spelling is asked last, so only about words that passed the other tests.
        if (!language.isPlayable(word) || known.contains(word) || !spelling.isBaseForm(word)) continue;
        candidates.push_back({word, count, static_cast<int>(anagrams.within(language.wheelOf(word)).size())});
    }
    // Words with equal counts keep the model's order.
    std::ranges::stable_sort(candidates, std::greater{}, &Candidate::count);
    return candidates;
}

}  // namespace ombrila::levels
