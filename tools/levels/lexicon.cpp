/*
 * Reads a language's hand-written text files, line by line, into a Lexicon. The loaders share
 * forEachLine, which skips, decodes and numbers the lines and puts a line's origin in front of a
 * std::runtime_error from its callback, so a callback throws only the bare reason. Files are
 * visited in sorted order, because the position of an entry in the list becomes its rank.
 */
#include "tools/levels/lexicon.h"

#include <algorithm>
#include <fstream>
#include <functional>

#include <fmt/format.h>

namespace ombrila::levels {
namespace {

namespace fs = std::filesystem;

void readWords(std::istream& lines, const std::string& fileName, std::set<Text>& words) {
    forEachLine(lines, fileName, [&](const Text& line, const std::string&) { words.insert(line); });
}

}  // namespace

void forEachLine(std::istream& lines, const std::string& fileName, const LineReader& read) {
    std::string line;
    // Skipped lines count too, so the number is the line's true place in the file.
    for (int number = 1; std::getline(lines, line); ++number) {
        // On a line of nothing but blanks, find_last_not_of gives npos, and npos + 1 wraps to 0,
        // so the whole line goes. A trailing tab stays: a word and a tab still pass readEntries,
        // with an empty definition that definitionProblem reports.
        line.erase(line.find_last_not_of(" \r") + 1);
        if (line.empty() || line.starts_with('#')) continue;
        const std::string origin = fmt::format("{}:{}", fileName, number);
        try {
            read(decode(line), origin);
        } catch (const std::runtime_error& error) {
            throw std::runtime_error(fmt::format("{}: {}", origin, error.what()));
        }
    }
}

void forEachLineInFolder(const fs::path& folder, std::string_view extension, const LineReader& read) {
    if (!fs::is_directory(folder)) return;
    // A directory_iterator promises no order; the set sorts the paths.
    for (const fs::path& path : std::set<fs::path>{fs::directory_iterator{folder}, {}}) {
        if (path.extension() != extension) continue;
        std::ifstream file{path};
        if (!file) throw std::runtime_error("cannot read " + path.string());
        forEachLine(file, folder.filename().string() + "/" + path.filename().string(), read);
    }
}

std::vector<Entry> readEntries(std::istream& lines, const std::string& fileName) {
    std::vector<Entry> entries;
    forEachLine(lines, fileName, [&](const Text& line, const std::string& origin) {
        if (std::ranges::count(line, U'\t') != 1)
            throw std::runtime_error("expected a word, one tab and a definition");
        const auto tab = line.find(U'\t');
        entries.push_back({line.substr(0, tab), line.substr(tab + 1), origin});
    });
    return entries;
}

Lexicon loadLexicon(const fs::path& folder) {
    Lexicon lexicon;
    // Sorting fixes the ranks: the entries of a.tsv come before those of b.tsv. Unlike
    // forEachLineInFolder, this throws if the folder does not exist.
    for (const fs::path& path :
         std::set<fs::path>{fs::directory_iterator{folder}, fs::directory_iterator{}}) {
        const std::string name = path.filename();
        if (!fs::is_regular_file(path)) continue;  // bonus/ and unlisted/ are read on their own
        std::ifstream file{path};
        if (!file) throw std::runtime_error("cannot read " + path.string());
        if (name.ends_with(".tsv")) {
            std::ranges::move(readEntries(file, name), std::back_inserter(lexicon.entries));
        } else if (name.starts_with("blocked") && name.ends_with(".txt")) {
            readWords(file, name, lexicon.blocked);
        } else if (name.starts_with("accepted") && name.ends_with(".txt")) {
            readWords(file, name, lexicon.accepted);
        }
    }
    forEachLineInFolder(folder / "unlisted", ".txt", [&](const Text& line, const std::string& origin) {
        // emplace keeps the first origin and forEachLine adds the second, as in "unlisted/b.txt:4:
        // is already at unlisted/a.txt:2".
        if (const auto [first, isNew] = lexicon.unlisted.emplace(line, origin); !isNew)
            throw std::runtime_error("is already at " + first->second);
    });
    return lexicon;
}

}  // namespace ombrila::levels
