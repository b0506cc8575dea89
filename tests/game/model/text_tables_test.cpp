#include <gmock/gmock.h>

#include "framework/core/utils/strings.h"
#include "game/screens/texts/loc.h"
#include "tests/support/test_game.h"

namespace ombrila {
namespace {

using testing::HasSubstr;

constexpr const char* kNamedKeys[] = {
#define TEXT_KEY(name, key) Loc::localize_##name,
#include "game/screens/texts/text_keys.inc"
#undef TEXT_KEY
};
static_assert(std::size(kNamedKeys) == 161);

/// Each key of the loaded table, followed by the placeholders that its text takes.
std::vector<std::string> keysWithPlaceholders() {
    std::vector<std::string> keys = KPXLocalization::getAllKeys();
    for (std::string& key : keys) {
        const std::string text = KPXLoc::Get(key);
        EXPECT_NE(text, "") << key;
        for (const char* placeholder : {"%@", "%1%"}) {
            if (strings::contains(text, placeholder)) key += placeholder;
        }
    }
    std::ranges::sort(keys);
    return keys;
}

TEST(TextTables, EveryLanguageHasEveryTextWithItsPlaceholders) {
    const TestGame game;
    const std::vector<std::string> english = keysWithPlaceholders();
    for (const char* language : {"English", "French", "Spain"}) {
        SCOPED_TRACE(language);
        KPXLocalization::loadLocalization(language);
        EXPECT_EQ(keysWithPlaceholders(), english);
        for (const char* key : kNamedKeys) EXPECT_NE(KPXLoc::Get(key), "") << key;
        EXPECT_THAT(Loc::global_dialog_rewarded_video_balloon(), HasSubstr("%1%"));
        EXPECT_THAT(Loc::shopui_get_free_coins(), HasSubstr("%@"));
        // Whatever its key says, the gift after the tenth level is 50 coins.
        EXPECT_THAT(Loc::global_dialog_received_reward_300(), HasSubstr("50"));
        // The tutorial finds these two words in its sentence to colour them.
        EXPECT_THAT(Loc::tutorialui_if_you_stuck(), HasSubstr(Loc::tutorialui_shuffle()));
        EXPECT_THAT(Loc::tutorialui_if_you_stuck(), HasSubstr(Loc::tutorialui_hint()));
    }
    EXPECT_EQ(Loc::journeyui_new_york(), "Nueva York");
}

}  // namespace
}  // namespace ombrila
