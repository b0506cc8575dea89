/*
 * Feeds bracket-heavy texts to parseJsonOrNull and checks that it answers null just where arrays
 * really nest 200,000 deep.
 */
#include "framework/core/data/json_text.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

namespace ombrila {
namespace {

TEST(JsonText, OnlyRealNestingCountsTowardTheLimit) {
    const std::string opening(200'000, '[');
    const std::string closing(200'000, ']');
    std::string siblings = "[";
    // Each turn opens three more brackets, 300 in all, yet the depth never passes four.
    for (int count = 0; count < 100; ++count) siblings += R"({"a": [[]]},)";
    // An escaped quote keeps a text open, so the brackets after it are no nesting, while an
    // escaped backslash leaves the next quote to close it.
    const struct {
        const char* what;
        std::string text;
        bool isRead;
    } cases[] = {
        {"many side by side", siblings + "1]", true},
        {"brackets in a text", R"(["\")" + opening + R"("])", true},
        {"before another key", R"({"a":)" + opening + closing + R"(,"b":1})", false},
        {"after a backslash", R"(["\\",)" + opening + closing + "]", false},
        {"after closing brackets in a text", "[\"" + closing + "\"," + opening + closing + "]", false},
    };
    for (const auto& [what, text, isRead] : cases)
        EXPECT_EQ(!parseJsonOrNull(text).is_null(), isRead) << what;
}

}  // namespace
}  // namespace ombrila
