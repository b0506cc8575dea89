/*
 * Loads the definitions of bonus words and turns them into finished lines. loadBonusDefinitions
 * splits the files and throws if a line has the wrong shape. Renderer does the rest in two passes:
 * it first accepts or refuses each entry, then renders the accepted ones, so a reference may name
 * a base that stands later in the files. Faults in the content are collected as problems beside
 * the lines, so one run can show many of them.
 */
#include "tools/levels/definitions.h"

#include <algorithm>
#include <fstream>
#include <optional>

#include <fmt/format.h>

#include "tools/levels/lexicon_check.h"

namespace ombrila::levels {
namespace {

namespace fs = std::filesystem;

constexpr char32_t kReferenceMark = U'=';
constexpr char32_t kLineMark = U'#';
// Has to stay below 10, since renderField reads a line number as one digit.
constexpr std::size_t kMostFields = 2;

/// A capital first, a full stop (or ! or ?) last.
bool isSentence(const Text& field) {
    // A first character without case, such as a digit or a quotation mark, counts as no capital.
    // The field must not be empty; loadBonusDefinitions sees to that.
    const Text first = field.substr(0, 1);
    const char32_t last = field.back();
    return toLower(first) != first && (last == U'.' || last == U'!' || last == U'?');
}

Text lowerFirst(Text text) {
    if (!text.empty()) text[0] = toLower(text.substr(0, 1))[0];
    return text;
}

class Renderer {
public:
    Renderer(const BonusDefinitions& bonus, const Lexicon& lexicon, const Language& language)
        : bonus_{bonus}, lexicon_{lexicon}, language_{language} {
        for (const Entry& entry : lexicon.entries) hints_.emplace(entry.word, entry.definition);
    }

    RenderedDefinitions run() {
        std::map<Text, std::string> origins;
        for (const BonusEntry& entry : bonus_.entries) {
            // The first origin is noted even when that entry is then refused, so a repeat is
            // reported as a repeat either way.
            const auto [first, isNew] = origins.emplace(entry.word, entry.origin);
            if (!isNew) {
                report(entry, "is already at " + first->second);
            } else if (hints_.contains(entry.word) &&
                       std::ranges::any_of(
                           entry.fields, [](const Text& field) { return field.front() == kReferenceMark; })) {
                report(entry, "is a grid word, whose line may only hold the meanings that its forms take");
            } else if (const auto unlisted = lexicon_.unlisted.find(entry.word);
                       unlisted != lexicon_.unlisted.end()) {
                report(entry, "has a definition but is set aside at " + unlisted->second);
            } else if (!language_.hasLetters(entry.word)) {
                // It could match no word of a level, and would be left out without a word.
                report(entry, "may only hold lower-case letters of the language");
            } else {
                accepted_.emplace(entry.word, &entry);
            }
        }
        // The map is ordered, so problems from this pass come sorted by word, after those from the
        // first.
        for (const auto& [word, entry] : accepted_) render(*entry);
        return std::move(result_);
    }

private:
    void report(const BonusEntry& entry, const std::string& problem) {
        result_.problems.push_back(fmt::format("{}: {}: {}", entry.origin, encode(entry.word), problem));
    }

    // One bad field rejects the whole entry, good fields included. The entry stays in accepted_
    // all the same, so words that refer to it can still use its text.
    void render(const BonusEntry& entry) {
        std::vector<Text> lines;
        for (const Text& field : entry.fields) {
            std::string problem;
            const std::optional<Text> line = renderField(field, problem);
            if (!line) return report(entry, problem);
            // The limit is on the finished line: a reference counts with its phrase, its base and
            // the meaning it borrows.
            if (line->size() > kLongestDefinition) {
                return report(entry, fmt::format("\"{}\" has {} characters, more than {}", encode(*line),
                                                 line->size(), kLongestDefinition));
            }
            lines.push_back(*line);
        }
        // A grid word keeps its hint, which must not give the word away; its line serves its forms.
        if (!hints_.contains(entry.word)) result_.lines.emplace(entry.word, std::move(lines));
    }

    // A plain field passes unchanged if it is a sentence. A reference is built anew: with a kind
    // named "plural", "=plural cat#2" takes the second line of "cat" and yields the phrase of that
    // kind, the joining word, "cat", the language's beforeMeaning and then that line with a small
    // first letter. On failure the result is empty and problem says why.
    std::optional<Text> renderField(const Text& field, std::string& problem) const {
        if (field.front() != kReferenceMark) {
            if (isSentence(field)) return field;
            problem =
                fmt::format("\"{}\" should start with a capital and end with a full stop", encode(field));
            return std::nullopt;
        }
        const std::vector<Text> parts = split(field.substr(1), U' ');
        const auto kind = std::ranges::find(language_.formKinds, parts.front(), &FormKind::name);
        if (parts.size() != 2 || kind == language_.formKinds.end()) {
            std::vector<std::string> kinds;
            for (const FormKind& known : language_.formKinds) kinds.push_back(encode(known.name));
            problem = fmt::format("\"{}\" should be ={{kind}} {{base}}, a kind among: {}", encode(field),
                                  fmt::join(kinds, ", "));
            return std::nullopt;
        }
        const std::vector<Text> baseAndLine = split(parts[1], kLineMark);
        const Text& base = baseAndLine.front();
        std::size_t lineNumber = 1;
        if (baseAndLine.size() == 2 && baseAndLine[1].size() == 1 && baseAndLine[1][0] >= U'1' &&
            baseAndLine[1][0] <= U'0' + kMostFields) {
            lineNumber = baseAndLine[1][0] - U'0';
        } else if (baseAndLine.size() != 1) {
            problem = fmt::format("\"{}\" names no line of its base", encode(field));
            return std::nullopt;
        }
        const std::optional<Text> meaning = meaningOf(base, lineNumber, problem);
        if (!meaning) return std::nullopt;
        return kind->phrase + joiningWord(base) + base + language_.beforeMeaning + lowerFirst(*meaning);
    }

    std::optional<Text> meaningOf(const Text& base, std::size_t lineNumber, std::string& problem) const {
        const std::vector<Text>* lines = nullptr;
        std::vector<Text> hint;
        if (const auto found = accepted_.find(base); found != accepted_.end()) {
            lines = &found->second->fields;
        } else if (const auto hinted = hints_.find(base); hinted != hints_.end()) {
            hint = {hinted->second};
            lines = &hint;
        } else {
            problem = fmt::format("its base {} has no definition", encode(base));
            return std::nullopt;
        }
        if (lineNumber > lines->size()) {
            problem = fmt::format("its base {} has no line {}", encode(base), lineNumber);
            return std::nullopt;
        }
        const Text& meaning = (*lines)[lineNumber - 1];
        // References go one step only, so two words cannot refer to each other in a circle.
        if (meaning.front() == kReferenceMark) {
            problem = fmt::format("its base {} is itself defined by a reference", encode(base));
            return std::nullopt;
        }
        return meaning;
    }

    /// French elides "de" before a vowel or a mute h: "Forme d'aimer", "Pluriel d'œuf", but "Pluriel de
    /// héros". A y elides only before a consonant: "d'ypérite", but "de yeti".
    Text joiningWord(const Text& base) const {
        // Two letters are enough: the second matters only after a y. The list of aspirated words,
        // though, is searched for the whole base.
        const Text plain = language_.compareForm(base.substr(0, 2));
        const auto isVowel = [](char32_t letter) { return Text{U"aeiouœæ"}.find(letter) != Text::npos; };
        const bool elides = isVowel(plain[0]) ||
                            (plain[0] == U'y' && plain.size() > 1 && !isVowel(plain[1])) ||
                            (plain[0] == U'h' && !bonus_.aspiratedH.contains(base));
        return elides && !language_.elidedJoiner.empty() ? language_.elidedJoiner : language_.joiner;
    }

    const BonusDefinitions& bonus_;
    const Lexicon& lexicon_;
    const Language& language_;
    std::map<Text, Text> hints_;
    // Points into bonus_.entries, which must therefore outlive the renderer and stay unchanged.
    std::map<Text, const BonusEntry*> accepted_;  ///< the first entry of each word that may be used
    RenderedDefinitions result_;
};

}  // namespace

BonusDefinitions loadBonusDefinitions(const fs::path& folder) {
    BonusDefinitions definitions;
    // The list is optional. Without it no h counts as aspirated, so every h elides where the
    // language has an elided joiner.
    if (const fs::path aspirated = folder / "aspirated-h.txt"; fs::is_regular_file(aspirated)) {
        std::ifstream file{aspirated};
        if (!file) throw std::runtime_error("cannot read " + aspirated.string());
        forEachLine(file, "aspirated-h.txt",
                    [&](const Text& line, const std::string&) { definitions.aspiratedH.insert(line); });
    }
    forEachLineInFolder(folder / "bonus", ".tsv", [&](const Text& line, const std::string& origin) {
        std::vector<Text> fields = split(line, U'\t');
        // The word and one or two definitions make two or three fields. Refusing empty ones is
        // what lets the renderer call front() and back() on them.
        if (fields.size() < 2 || fields.size() > kMostFields + 1 ||
            std::ranges::any_of(fields, &Text::empty)) {
            throw std::runtime_error("expected a word, a tab and one or two definitions apart by a tab");
        }
        Text word = std::move(fields.front());
        fields.erase(fields.begin());
        definitions.entries.push_back({std::move(word), std::move(fields), origin});
    });
    return definitions;
}

RenderedDefinitions renderDefinitions(const BonusDefinitions& bonus, const Lexicon& lexicon,
                                      const Language& language) {
    return Renderer{bonus, lexicon, language}.run();
}

}  // namespace ombrila::levels
