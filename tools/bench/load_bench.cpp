/*
 * Times the parsing of one language's levels and dictionary, using made-up texts of fixed size so
 * that no game data is needed. The texts are built once, outside the timed loop, from words that a
 * counter generates.
 */
#include <array>
#include <string>

#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "game/model/loading/dictionary_json.h"
#include "game/model/loading/level_text.h"

namespace ombrila {
namespace {

// With 12 + 48 words each, the levels use 66,060 numbers, well below the 262,144 that six letters
// out of eight can tell apart.
constexpr int kLevels = 1101;
constexpr int kGridWords = 12;
constexpr int kBonusWords = 48;
constexpr int kDefinitions = 3000;

/// A different word of six letters for each number; most have accents, the slowest kind to load.
std::string wordNumbered(int number) {
    // The number is written in base 8 with its lowest digit first: 9 gives the digits 1, 1, 0, 0,
    // 0, 0 and so ééaaaa.
    constexpr std::array kLetters{"a", "é", "r", "s", "t", "î", "n", "ç"};
    std::string word;
    for (int letter = 0; letter < 6; ++letter, number /= kLetters.size()) {
        word += kLetters[number % kLetters.size()];
    }
    return word;
}

std::string levelText() {
    std::string text;
    // Runs on across levels, so that no word occurs twice in the text.
    int word = 0;
    for (int id = 1; id <= kLevels; ++id) {
        text += fmt::format("{}\t12\t12\taerstinç", id);
        for (int row = 0; row < kGridWords; ++row)
            text += fmt::format("\t{}|0|{}|True", wordNumbered(word++), row);
        text += "\tnIG";
        for (int bonus = 0; bonus < kBonusWords; ++bonus) text += '\t' + wordNumbered(word++);
        text += '\n';
    }
    return text;
}

std::string dictionaryText() {
    const std::string definition = "Une définition de longueur ordinaire, " + std::string(60, 'x');
    std::string text = R"({"entries": [)";
    for (int id = 0; id < kDefinitions; ++id) {
        // Doubled braces are how fmt writes a single one. The comma goes before each entry but the
        // first.
        text += fmt::format(R"({}{{"name": "{}", "id": {}, "desc": ["{}"]}})", id > 0 ? "," : "",
                            wordNumbered(id), id, definition);
    }
    return text + "]}";
}

/// Every start does this twice, so it should stay under 50 ms. Freeing the data is included.
void loadALanguage(benchmark::State& state) {
    const std::string levels = levelText();
    const std::string dictionary = dictionaryText();
    while (state.KeepRunning()) {
        // Both results are temporaries of this condition, so they are freed within the timed turn.
        // Checking the sizes keeps a loader that skips data from passing as a fast one.
        if (readDictionaryJson(dictionary).value().size() != kDefinitions ||
            readLevelText(levels, "French").size() != kLevels) {
            state.SkipWithError("some of the data was not read");
        }
    }
}
BENCHMARK(loadALanguage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ombrila
