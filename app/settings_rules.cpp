/*
 * Matches settings against a table of patterns, in the order of the table, and throws at the first
 * that fails. A further rule needs only a further row.
 */
#include "app/settings_rules.h"

#include <regex>
#include <stdexcept>

#include <fmt/format.h>

#include "engine/machine/settings.h"

namespace ombrila {
namespace {

struct Rule {
    const char* key;
    const char* pattern;
    // Completes the message, as in: the setting "ads" must be fill, no-fill or fail.
    const char* inWords;
};

constexpr Rule kRules[] = {
    {"buildType", "Release|Test|Developer", "Release, Test or Developer"},
    {"saveKey", "[ -~]{16}", "16 ASCII characters"},
    {"saveVector", "[0-9a-fA-F]{32}", "32 hex digits"},
    {"defaultSaveVector", "[0-9a-fA-F]{32}", "32 hex digits"},
    {"dataVector", "[0-9a-fA-F]{32}", "32 hex digits"},
    {"imageVector", "[0-9a-fA-F]{32}", "32 hex digits"},
    {"backend", "(file:|https?://)[!-~]{1,2000}", "a file, http or https URL"},
    {"ads", "fill|no-fill|fail", "fill, no-fill or fail"},
};

}  // namespace

void checkSettings(const Settings& settings) {
    for (const Rule& rule : kRules) {
        // The pattern must cover the whole value, so "Release2" fails, and an empty value matches
        // none of the rows.
        if (!std::regex_match(settings.text(rule.key), std::regex{rule.pattern})) {
            throw std::runtime_error(fmt::format("the setting \"{}\" must be {}", rule.key, rule.inWords));
        }
    }
}

}  // namespace ombrila
