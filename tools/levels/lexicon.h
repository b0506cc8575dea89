#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <set>
#include <string_view>
#include <vector>

#include "tools/levels/text.h"

namespace ombrila::levels {

struct Entry {
    Text word;
    Text definition;
    std::string origin;  ///< file and line, for error messages
};

/// The hand-written words of one language.
struct Lexicon {
    std::vector<Entry>
        entries;             ///< the words that grids are made of; the index is the rank, most familiar first
    std::set<Text> blocked;  ///< never in a level, not even as a bonus word
    std::set<Text> accepted;  ///< real words that the spelling dictionary lacks
    /// Words that the spelling dictionary accepts but that no player knows and no one could define: no level
    /// lists them as bonus words. Unlike blocked words, they may still be read around a wheel, so setting
    /// one aside changes the bonus lists alone. The word's file and line, for error messages.
    std::map<Text, std::string> unlisted;
};

using LineReader = std::function<void(const Text& line, const std::string& origin)>;

/// Calls `read` with each line that is neither blank nor a comment (#), and the file's name and the line's
/// number. Throws std::runtime_error with those at a line that is not UTF-8 or that `read` refuses.
void forEachLine(std::istream& lines, const std::string& fileName, const LineReader& read);

/// forEachLine of each file of `folder` whose name ends in `extension`, in the order of their names, each
/// named "folder/file". A folder that does not exist has no lines.
void forEachLineInFolder(const std::filesystem::path& folder, std::string_view extension,
                         const LineReader& read);

/// Reads lines of a word, a tab and a definition. Blank lines and lines that start with # are skipped.
/// Throws std::runtime_error, with the file's name and the line, at a line of any other shape.
std::vector<Entry> readEntries(std::istream& lines, const std::string& fileName);

/// Reads a folder's *.tsv in the order of their names, its blocked*.txt, its accepted*.txt and
/// unlisted/*.txt.
Lexicon loadLexicon(const std::filesystem::path& folder);

}  // namespace ombrila::levels
