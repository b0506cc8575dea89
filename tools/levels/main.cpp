// ombrila-levels: makes a language's levels and dictionary from its lexicon. See content/lexicon/README.md.

#include <fstream>

#include <CLI/CLI.hpp>
#include <fmt/format.h>

#include "tools/levels/candidates.h"
#include "tools/levels/coverage.h"
#include "tools/levels/difficulty.h"
#include "tools/levels/lexicon_check.h"
#include "tools/levels/output.h"

namespace ombrila::levels {
namespace {

namespace fs = std::filesystem;

// The relative defaults resolve against the current folder, so the tool finds its content only
// when run from the project's folder, unless options say otherwise.
struct Options {
    std::string language;
    fs::path lexicons = "content/lexicon";
    fs::path output = "resources/Data";
    fs::path dictionaries = "/usr/share/hunspell";
    fs::path wordCounts = "/usr/share/onboard/models";
    std::uint32_t seed = 1;
    // Filled by show alone, whose option demands at least one id, each from 1 to kLevelCount.
    std::vector<int> levelIds;
};

// Replaces the file whole, creating its folders first. Binary mode keeps each "\n" a single byte
// on every platform, and the flush comes before the test so that a failed write of buffered text
// shows in the stream's state.
void writeFile(const fs::path& path, const std::string& content) {
    fs::create_directories(path.parent_path());
    if (!(std::ofstream{path, std::ios::binary} << content << std::flush)) {
        throw std::runtime_error("cannot write " + path.string());
    }
    fmt::print("wrote {}\n", path.string());
}

// Construction loads the lexicon, the definitions and the spelling dictionary, so a failure there
// stops any command before it starts. The options are held by reference and must outlive the
// object.
class Commands {
public:
    explicit Commands(const Options& options) : options_{options} {}

    // Measures coverage on the level file already in the output folder, not on freshly generated
    // levels, so make has to have written it.
    void check() {
        requireSoundLexicon();
        fmt::print("{} words of the lexicon and {} definitions of bonus words, no problems\n",
                   lexicon_.entries.size(), definitions_.lines.size());
        const fs::path levelPath = options_.output / (language_.resourceName + "_Levels.txt");
        std::ifstream levelFile{levelPath};
        if (!levelFile) throw std::runtime_error("cannot read " + levelPath.string());
        fmt::print("{}", coverageReport(readWordUse(levelFile), lexicon_, definitions_));
    }

    // Skips requireSoundLexicon, so it lists words even while the lexicon has problems.
    void candidates() {
        const fs::path model = options_.wordCounts / (language_.locale + ".lm");
        for (const Candidate& candidate : findCandidates(model, lexicon_, language_, spelling_)) {
            fmt::print("{}\t{}\t{}\n", encode(candidate.word), candidate.count, candidate.wordsInside);
        }
    }

    // Generation takes a count, not ids, so asking for levels 3 and 7 generates seven and prints
    // levels[2] and levels[6]. The maximum needs a list that isn't empty, which the required
    // option ensures.
    void show() {
        const std::vector<Level> levels = generate(std::ranges::max(options_.levelIds));
        for (const int id : options_.levelIds) fmt::print("{}", describe(levels[id - 1]));
    }

    // Both files come from the same levels, so the dictionary covers the bonus words just written.
    // Generation finishes before the first write: if it throws, the old files stay.
    void make() {
        const std::vector<Level> levels = generate(kLevelCount);
        fmt::print("{}", summarize(levels));
        writeFile(options_.output / (language_.resourceName + "_Levels.txt"), levelFile(levels));
        writeFile(options_.output / (language_.resourceName + "_Dictionary.json"),
                  dictionaryFile(lexicon_, definitions_, wordUseOf(levels)));
    }

private:
    // Gathers the problems of the entries and those found while rendering definitions, then throws
    // them all in one message, so that one run shows everything to mend.
    void requireSoundLexicon() {
        auto problems =
            findProblems(lexicon_, language_, [this](const Text& word) { return spelling_.accepts(word); });
        problems.insert(problems.end(), definitions_.problems.begin(), definitions_.problems.end());
        if (problems.empty()) return;
        throw std::runtime_error(
            fmt::format("the lexicon has {} problem(s):\n{}", problems.size(), fmt::join(problems, "\n")));
    }

    std::vector<Level> generate(int count) {
        requireSoundLexicon();
        const auto findWords = [this](const Text& wheel) { return spelling_.wordsFrom(wheel); };
        return generateLevels(lexicon_, language_, findWords, count, options_.seed);
    }

    const Options& options_;
    // Members are initialised in the order declared: the lexicon, the definitions and the spelling
    // all read language_, and the definitions read lexicon_ too, so these lines can't be
    // reordered.
    const Language& language_ = languageNamed(options_.language);
    const Lexicon lexicon_ = loadLexicon(options_.lexicons / language_.name);
    const RenderedDefinitions definitions_ =
        renderDefinitions(loadBonusDefinitions(options_.lexicons / language_.name), lexicon_, language_);
    Spelling spelling_{options_.dictionaries, language_};
};

int run(int argc, char** argv) {
    Options options;
    CLI::App app{"Makes Ombrila's levels and dictionaries. Run it from the project's folder."};
    // Fallthrough lets shared options follow the command, as in "make french --seed 2".
    // Subcommands inherit it when they are created, so it must be set before addCommand runs.
    app.require_subcommand(1)->fallthrough();
    app.option_defaults()->always_capture_default();
    app.add_option("--lexicons", options.lexicons, "Folder with a lexicon folder for each language");
    app.add_option("--output", options.output, "Folder to write to");
    app.add_option("--dictionaries", options.dictionaries, "Folder of Hunspell's dictionaries");
    app.add_option("--word-counts", options.wordCounts, "Folder of Onboard's language models");
    app.add_option("--seed", options.seed, "Another seed gives other levels");

    const auto addCommand = [&](const char* name, void (Commands::*command)(), const char* help) {
        CLI::App* subcommand = app.add_subcommand(name, help);
        subcommand->add_option("language", options.language, "english, french or spanish")->required();
        // Runs once parsing is done, so Commands sees the final options. The member pointer is
        // captured by copy because it is a parameter that is gone by then.
        return subcommand->callback([&options, command] { (Commands{options}.*command)(); });
    };
    addCommand("check", &Commands::check,
               "Report what is wrong in the lexicon, and the words of the levels that have no definition");
    addCommand("candidates", &Commands::candidates,
               "List words that the lexicon lacks, commonest first: word, count, lexicon words inside it");
    addCommand("show", &Commands::show, "Print levels as make would write them")
        ->add_option("ids", options.levelIds, "The levels to print")
        ->required()
        ->check(CLI::Range(1, kLevelCount));
    addCommand("make", &Commands::make, "Write the language's levels and dictionary");

    // The chosen command runs inside this macro. It handles only CLI11's parse errors; a command's
    // own exceptions pass on to main.
    CLI11_PARSE(app, argc, argv);
    return 0;
}

}  // namespace
}  // namespace ombrila::levels

int main(int argc, char** argv) try {
    return ombrila::levels::run(argc, argv);
} catch (const std::exception& error) {
    fmt::print(stderr, "ombrila-levels: {}\n", error.what());
    return 1;
}
