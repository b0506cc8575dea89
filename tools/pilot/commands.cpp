/*
 * Carries out the pilot's text commands and describes the game as JSON. runCommand splits a line
 * into words, picks the command by its name and number of arguments, and converts the arguments
 * before it calls the Pilot. Bad input throws PilotError, so no command starts with a half-read
 * argument.
 */
#include "tools/pilot/commands.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <iterator>
#include <regex>
#include <sstream>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/text/text.h"
#include "framework/core/log/log_controller.h"
#include "framework/core/utils/strings.h"
#include "framework/ui/panels/panel.h"
#include "game/model/gc.h"
#include "tools/pilot/pilot.h"
#include "tools/pilot/sight.h"

namespace ombrila {
namespace {

using Words = std::vector<std::string>;

template <class Number>
Number numberOf(const std::string& word) {
    // Small enough for int, and exact as a float too.
    constexpr Number kLargest = 100'000'000;
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be a number, so "12px" fails. The range test is written as a negation so
    // that "nan", which from_chars reads as a float, is refused: its comparisons are all false.
    if (error != std::errc{} || end != word.data() + word.size() || !(number >= 0 && number <= kLargest)) {
        throw PilotError("not a usable number: " + word);
    }
    return number;
}

// The caller makes sure that two words stand at first. Only the far edges are tested here, since
// numberOf refuses negatives; a point exactly on the far edge passes.
Vec2 pointOf(const Words& words, std::size_t first) {
    const Vec2 point{numberOf<float>(words[first]), numberOf<float>(words[first + 1])};
    if (glm::any(glm::greaterThan(point, engine().scene().canvas().size()))) {
        throw PilotError("off the screen: " + words[first] + " " + words[first + 1]);
    }
    return point;
}

Key keyOf(const std::string& name) {
    constexpr std::array<std::pair<std::string_view, Key>, 5> kKeys{
        {{"Escape", Key::Escape}, {"F1", Key::F1}, {"F2", Key::F2}, {"F3", Key::F3}, {"F4", Key::F4}}};
    const auto* found = std::ranges::find(kKeys, name, &std::pair<std::string_view, Key>::first);
    if (found == kKeys.end()) throw PilotError("no such key: " + name);
    return found->second;
}

}  // namespace

nlohmann::ordered_json dumpOfGame() {
    Words panels;
    Words texts;
    Words tappable;
    for (const auto* panel : sight::panels()) panels.push_back(panel->node().name());
    for (const auto* text : sight::texts()) texts.push_back(text->text());
    for (const auto* node : sight::tappable()) tappable.push_back(node->name());
    // The ordered type keeps the keys in the order written here.
    return {{"panels", panels},
            {"texts", texts},
            {"tappable", tappable},
            {"level", GC::activeLevel.level},
            {"coins", GC::game()->coins},
            {"freeLetters", GC::game()->userSpecial_freeLetters},
            {"stars", GC::game()->starNumber},
            {"exceptions", KPXLogController::exceptionsLogged.load()}};
}

nlohmann::ordered_json runCommand(Pilot& pilot, const std::string& line) {
    std::istringstream stream{line};
    // Splits at white space, and a run of spaces counts as one gap.
    const Words words{std::istream_iterator<std::string>{stream}, {}};
    // The count is compared first, so words[0] is never read from an empty list. It also tells
    // apart the two forms of tap: one argument is a name, two are a point.
    const auto is = [&](const char* command, std::size_t arguments) {
        return words.size() == arguments + 1 && words[0] == command;
    };

    if (is("dump", 0)) return dumpOfGame();
    if (is("wait", 1)) {
        pilot.wait(std::chrono::milliseconds{numberOf<int>(words[1])});
    } else if (is("away", 1)) {
        pilot.away(std::chrono::minutes{numberOf<int>(words[1])});
    } else if (words.size() > 1 && words[0] == "shot") {
        // The rest of the line, since a path may hold spaces.
        pilot.shot(std::string{strings::trim(strings::trim(line).substr(words[0].size()))});
    } else if (is("tap", 1)) {
        pilot.tap(words[1]);
    } else if (is("tap", 2)) {
        pilot.tap(pointOf(words, 1));
    } else if (is("drag", 4)) {
        pilot.drag(pointOf(words, 1), pointOf(words, 3));
    } else if (is("key", 1)) {
        pilot.press(keyOf(words[1]));
    } else if (is("spell", 1)) {
        pilot.spell(words[1]);
    } else if (is("win", 1)) {
        pilot.win(numberOf<int>(words[1]));
    } else if (is("monkey", 1)) {
        pilot.monkey(numberOf<int>(words[1]));
    } else {
        throw PilotError("no such command");
    }
    // Reached only when the Pilot's call has returned; a failure leaves by exception and has no
    // JSON answer.
    return {{"ok", true}};
}

// The pattern limits years to 1970-2199, hours to 00-23 and minutes to 00-59, but takes any two
// digits for month and day. The calendar check settles those: 2023-02-30 matches the pattern,
// fails ok() and ends at the throw.
CalendarTime parseDate(const std::string& text) {
    using namespace std::chrono;
    std::smatch parts;
    if (std::regex_match(text, parts,
                         std::regex{R"((19[7-9]\d|2[01]\d\d)-(\d\d)-(\d\d)T([01]\d|2[0-3]):([0-5]\d))"})) {
        const auto part = [&](std::size_t index) { return std::stoi(parts[index]); };
        const year_month_day date = year{part(1)} / part(2) / part(3);
        // sys_days counts from the epoch in UTC, so the machine's time zone plays no part.
        if (date.ok()) return sys_days{date} + hours{part(4)} + minutes{part(5)};
    }
    throw PilotError("--date wants YYYY-MM-DDTHH:MM, not " + text);
}

}  // namespace ombrila
