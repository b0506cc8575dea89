#include "tools/levels/generator.h"

#include <algorithm>
#include <map>

#include <fmt/format.h>

#include "tools/levels/anagrams.h"
#include "tools/levels/difficulty.h"
#include "tools/levels/layout.h"

namespace ombrila::levels {
namespace {

// In the first levels, a word sits out at least this many levels after each of its appearances.
constexpr int kLevelsWithStrictRest = 100;
constexpr int kRest = 5;

// All in the unit of Choice::cost. The rarest word of the lexicon costs 100 more than the most familiar.
constexpr int kCostOfRepeat = 600;  // divided by the number of levels since the word was last seen
constexpr int kCostOfUse = 3;       // for each earlier grid that had the word
constexpr int kWorthOfLetter = 30;  // or every grid would be made of the same few short words
constexpr int kCostOfSpareWord = 2;
constexpr int kCostOfMissingWord = 40;
constexpr int kWheelNoise = 30;

constexpr int kVocabularyStep = 15;
constexpr int kWheelShuffles = 50;

using Rank = int;

/// The letters of at least one word of the lexicon.
struct Wheel {
    Text letters;
    std::vector<Rank> words;  ///< all that it spells, most familiar first, one for each compare form
    bool used = false;
};

/// What a wheel has to offer to one level.
struct Offer {
    Wheel* wheel = nullptr;
    Choice mainWord;
    std::vector<Choice> others;
    int cost = 0;

    int wordCount() const { return static_cast<int>(others.size()) + 1; }
};

class Generator {
public:
    Generator(const Lexicon& lexicon, const Language& language, const WordFinder& findWords,
              std::uint32_t seed)
        : lexicon_{lexicon}, language_{language}, findWords_{findWords}, random_{seed} {
        for (const Text& word : lexicon.accepted) {
            if (language.isPlayable(word)) accepted_.add(language.wheelOf(word), word);
        }
        collectWheels();
    }

    Level next() {
        ++levelId_;
        const Difficulty planned = difficultyOf(levelId_);
        // When the plan cannot be met, rarer words are the smallest evil, then a wheel of another size.
        for (const int extraLetters : {0, -1, 1, -2}) {
            Difficulty difficulty = planned;
            difficulty.letters += extraLetters;
            for (; difficulty.vocabulary < 100 + kVocabularyStep; difficulty.vocabulary += kVocabularyStep) {
                if (auto level = tryLevel(difficulty)) return *level;
            }
        }
        throw std::runtime_error(
            fmt::format("no wheel is left for level {}: the lexicon needs more words of {} letters that hold "
                        "{} words or more",
                        levelId_, planned.letters, planned.fewestWords));
    }

private:
    const Text& wordAt(Rank rank) const { return lexicon_.entries[rank].word; }
    int percentile(Rank rank) const { return 100 * rank / static_cast<int>(lexicon_.entries.size()); }

    void collectWheels() {
        Anagrams<Rank> anagrams;
        std::set<Text> allLetters;
        for (Rank rank = 0; rank < std::ssize(lexicon_.entries); ++rank) {
            const Text letters = language_.wheelOf(wordAt(rank));
            anagrams.add(letters, rank);
            allLetters.insert(letters);
        }
        for (const Text& letters : allLetters) {
            Wheel wheel{letters};
            std::set<Text> spellings;
            for (const Rank rank : anagrams.within(letters)) {
                if (spellings.insert(language_.compareForm(wordAt(rank))).second) wheel.words.push_back(rank);
            }
            wheels_.push_back(std::move(wheel));
        }
    }

    std::optional<Choice> choiceOf(Rank rank, const Difficulty& difficulty) const {
        if (percentile(rank) >= difficulty.vocabulary) return std::nullopt;
        const Text& word = wordAt(rank);
        Choice choice{word, percentile(rank) - kWorthOfLetter * static_cast<int>(word.size())};
        if (const auto seen = appearances_.find(word); seen != appearances_.end()) {
            const std::vector<int>& levelIds = seen->second;
            const int levelsAgo = levelId_ - levelIds.back();
            if (levelsAgo <= kRest && levelIds.back() <= kLevelsWithStrictRest) return std::nullopt;
            choice.cost += kCostOfRepeat / levelsAgo + kCostOfUse * static_cast<int>(levelIds.size());
        }
        return choice;
    }

    std::optional<Offer> offerOf(Wheel& wheel, const Difficulty& difficulty) {
        std::vector<Choice> choices;
        for (const Rank rank : wheel.words) {
            if (auto choice = choiceOf(rank, difficulty)) choices.push_back(std::move(*choice));
        }
        std::ranges::stable_sort(choices, {}, &Choice::cost);
        const auto main = std::ranges::find_if(
            choices, [&](const Choice& choice) { return choice.word.size() == wheel.letters.size(); });
        const int available = static_cast<int>(choices.size());
        if (main == choices.end() || available < difficulty.fewestWords) return std::nullopt;

        const int taken = std::min(available, difficulty.words);
        int wordsCost = 0;
        for (int i = 0; i < taken; ++i) wordsCost += choices[i].cost;
        // Spare words cost too, which saves the richest wheels for the late levels that need them.
        const int cost = main->cost / 2 + wordsCost / taken + kCostOfSpareWord * (available - taken) +
                         kCostOfMissingWord * (difficulty.words - taken) + random_.below(kWheelNoise);
        const Choice mainWord = *main;
        choices.erase(main);
        return Offer{&wheel, mainWord, std::move(choices), cost};
    }

    std::optional<Level> tryLevel(const Difficulty& difficulty) {
        std::vector<Offer> offers;
        for (Wheel& wheel : wheels_) {
            if (wheel.used || std::ssize(wheel.letters) != difficulty.letters) continue;
            if (auto offer = offerOf(wheel, difficulty)) offers.push_back(std::move(*offer));
        }
        std::ranges::stable_sort(offers, {}, &Offer::cost);

        for (const Offer& offer : offers) {
            for (int words = std::min(difficulty.words, offer.wordCount()); words >= difficulty.fewestWords;
                 --words) {
                if (auto grid = layOut(offer.mainWord.word, offer.others, words, random_)) {
                    return finishLevel(*offer.wheel, std::move(*grid));
                }
            }
        }
        return std::nullopt;
    }

    Level finishLevel(Wheel& wheel, Grid grid) {
        wheel.used = true;
        std::set<Text> spellings;
        for (const PlacedWord& place : grid.words) {
            appearances_[place.word].push_back(levelId_);
            spellings.insert(language_.compareForm(place.word));
        }
        return {levelId_, scrambled(wheel.letters, spellings), std::move(grid),
                bonusWordsOf(wheel, spellings)};
    }

    /// Of words that are spelled alike ("côte", "côté"), a level lists one: the first that has a definition.
    std::vector<Text> bonusWordsOf(const Wheel& wheel, std::set<Text> spellings) const {
        std::vector<Text> words;
        const auto consider = [&](const Text& word) {
            if (!lexicon_.blocked.contains(word) && !lexicon_.unlisted.contains(word) &&
                spellings.insert(language_.compareForm(word)).second)
                words.push_back(word);
        };
        for (const Rank rank : wheel.words) consider(wordAt(rank));
        std::ranges::for_each(findWords_(wheel.letters), consider);
        std::ranges::for_each(accepted_.within(wheel.letters), consider);
        std::ranges::sort(words);
        return words;
    }

    /// An order in which neither the longest answers nor a blocked word can be read around the wheel. Three
    /// letters read as every word one way or the other, so they only avoid starting with an answer.
    Text scrambled(Text letters, const std::set<Text>& answers) {
        const auto showsTooMuch = [&] {
            if (letters.size() == kShortestWord) return answers.contains(letters);
            const Text around = letters + letters;
            const Text backwards{around.rbegin(), around.rend()};
            const auto reads = [&](const Text& word) { return around.find(word) != Text::npos; };
            return std::ranges::any_of(answers,
                                       [&](const Text& answer) {
                                           return answer.size() == letters.size() &&
                                                  (reads(answer) || backwards.find(answer) != Text::npos);
                                       }) ||
                   std::ranges::any_of(lexicon_.blocked, reads);
        };
        for (int i = 0; i < kWheelShuffles; ++i) {
            random_.shuffle(letters);
            if (!showsTooMuch()) break;
        }
        return letters;
    }

    const Lexicon& lexicon_;
    const Language& language_;
    const WordFinder& findWords_;
    Random random_;
    Anagrams<Text> accepted_;
    std::vector<Wheel> wheels_;
    std::map<Text, std::vector<int>> appearances_;  ///< the levels that had the word in their grid
    int levelId_ = 0;
};

}  // namespace

std::vector<Level> generateLevels(const Lexicon& lexicon, const Language& language,
                                  const WordFinder& findWords, int count, std::uint32_t seed) {
    Generator generator{lexicon, language, findWords, seed};
    std::vector<Level> levels;
    while (std::ssize(levels) < count) levels.push_back(generator.next());
    return levels;
}

}  // namespace ombrila::levels
