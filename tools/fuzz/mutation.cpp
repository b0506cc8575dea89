/*
 * Makes one random change to a text. A percentage drawn in `mutated` picks its kind: 60 in 100
 * swap a number or a value for a listed one or for deep nesting, and the others insert, repeat,
 * remove or overwrite characters wherever they fall. The text stays as it was if it has no number
 * or value to swap. All chance comes from the generator passed in, so the same text and generator
 * state give the same result.
 */
#include "tools/fuzz/mutation.h"

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

namespace ombrila::fuzz {
namespace {

constexpr std::array kNumbers{"0",
                              "1",
                              "-1",
                              "12",
                              "13",
                              "255",
                              "32767",
                              "32768",
                              "0.5",
                              "1e19",
                              "-1e19",
                              "1e39",
                              "2147483647",
                              "-2147483648",
                              "4294967296",
                              "9223372036854775807",
                              "-9223372036854775808",
                              "18446744073709551615"};
constexpr std::array kValues{"null", "true", "7", "[]", "{}", "[null]", R"("")", R"("\u0000")", R"("../..")"};
constexpr std::array kSigns{"\t", "\n", "\r", "|", ",", "\"", "\\", "<", "%", "é", "ß", "\xC3", "\xFF"};

/// Enough to exhaust the stack of whatever recurses once for each level.
constexpr std::size_t kNesting = 10'000;
constexpr std::size_t kLongestPiece = 40;

// Gives 0 to limit - 1, and 0 for a limit of 0, where the remainder would be undefined.
std::size_t below(std::size_t limit, Random& random) {
    return limit == 0 ? 0 : random.next() % limit;
}

template <class List>
auto anyOf(const List& list, Random& random) {
    // The list must not be empty, since index 0 is read even then.
    return list[below(list.size(), random)];
}

/// Replaces one of the runs of `first` followed by any of `rest`, if there is one.
void replaceRun(std::string& text, std::string_view first, std::string_view rest, std::string_view with,
                Random& random) {
    std::vector<std::pair<std::size_t, std::size_t>> runs;
    // In "a-12b7" the runs for numbers are "-12" at 1 and "7" at 5. The second has nothing after
    // it, so its end is npos, which the minimum turns into the text's size.
    for (std::size_t start = 0, end = 0; (start = text.find_first_of(first, end)) != std::string::npos;) {
        end = std::min(text.find_first_not_of(rest, start + 1), text.size());
        runs.emplace_back(start, end - start);
    }
    if (runs.empty()) return;
    const auto [start, length] = anyOf(runs, random);
    text.replace(start, length, with);
}

void replaceNumber(std::string& text, std::string_view with, Random& random) {
    replaceRun(text, "-0123456789", "0123456789", with, random);
}

/// From a colon to the end of what follows it.
void replaceValue(std::string& text, std::string_view with, Random& random) {
    // Looks from a random place onwards, without starting over at the front. If no colon follows,
    // `end` is npos too and the text stays unchanged. The value ends at the first comma or brace,
    // even inside a list: `"a":[1,2]}` can become `"a":null,2]}`.
    const std::size_t colon = text.find(':', below(text.size(), random));
    const std::size_t end = text.find_first_of(",}", colon);
    if (end != std::string::npos) text.replace(colon + 1, end - colon - 1, with);
}

}  // namespace

std::string mutated(std::string input, Random& random) {
    // For an empty input this is 0, equal to the size, which the calls below accept as a position.
    const std::size_t place = below(input.size(), random);
    const std::size_t length = 1 + below(kLongestPiece, random);
    const std::size_t percent = below(100, random);
    if (percent < 40) {
        replaceNumber(input, anyOf(kNumbers, random), random);
    } else if (percent < 41) {
        // Adds 20,000 characters at once, and is drawn only once in a hundred times.
        replaceNumber(input, std::string(kNesting, '[') + std::string(kNesting, ']'), random);
    } else if (percent < 60) {
        replaceValue(input, anyOf(kValues, random), random);
    } else if (percent < 70) {
        input.insert(place, anyOf(kSigns, random));
    } else if (percent < 80) {
        input.insert(below(input.size(), random), input.substr(place, length));
    } else if (percent < 90) {
        // From 80 to 87 a piece goes; at 88 and 89 everything from `place` on does, as in a file
        // that was cut short.
        input.erase(place, percent < 88 ? length : std::string::npos);
    } else {
        // Overwrites one byte, or adds one if the input is empty.
        input.replace(place, 1, 1, static_cast<char>(random.next()));
    }
    return input;
}

}  // namespace ombrila::fuzz
