/*
 * Checks the daily limits on ads against a game whose clock and save the tests control. A limit is
 * looked up by a number, and its counter lives in the save as a day, a bar and a count. The tests
 * count ads, restart, move the clock or write a damaged counter by hand, then ask whether one more
 * ad may be shown.
 */
#include "services/ads/daily_caps.h"

#include <gtest/gtest.h>

#include "tests/support/test_game.h"

namespace ombrila {
namespace {

using Caps = KPXAdvertiseUtils;

constexpr int kCap = 15;

void allowTwoADay() {
    KPXGameSettings::advertiseUtilsDictionaryValues = std::map<int, int>{{kCap, 2}};
}

TEST(DailyCaps, ACapHoldsAcrossARestartAndEndsWithTheDay) {
    // A month later is the same day of the month, and a year later the same day of the year.
    for (const Duration later : {Duration{24h}, Duration{30 * 24h}, Duration{365 * 24h}}) {
        TestGame game;
        allowTwoADay();
        for (int shown = 0; shown < 2; ++shown) {
            EXPECT_TRUE(Caps::canShowAdsFor(kCap));
            Caps::incrementAdsFor(kCap);
        }
        game.restart();
        // Without a limit for the key the answer would be yes whatever the save holds, so the
        // limits are set again and the refusal can come only from the saved counter.
        allowTwoADay();
        EXPECT_FALSE(Caps::canShowAdsFor(kCap));

        game.run.clock.advance(later);
        EXPECT_TRUE(Caps::canShowAdsFor(kCap)) << later.count();
        // Asking is enough to start the new day: the entry already reads today|0 before an ad is
        // counted.
        EXPECT_EQ(KPX::conf()->advertiseUtilsData.at("15"), std::to_string(Caps::todayDay()) + "|0");
    }
}

TEST(DailyCaps, ADamagedCounterReadsAsAMissingOne) {
    const TestGame game;
    allowTwoADay();
    const std::string today = std::to_string(Caps::todayDay());
    // The text is joined to today's number, so "x|9" spoils the day itself. 2147483647 is the
    // largest 32-bit int, and counting one more ad on top of it would overflow.
    for (const char* rest : {"", "|", "|x", "|5|5", "|-3", "|2147483647", "x|9"}) {
        Caps::setStringInSave("15", today + rest);
        EXPECT_TRUE(Caps::canShowAdsFor(kCap)) << rest;
        // The question above may have rewritten the entry, so the damage is put back for the
        // increment to meet it too.
        Caps::setStringInSave("15", today + rest);
        Caps::incrementAdsFor(kCap);
        EXPECT_EQ(Caps::getStringInSave("15", ""), today + "|1") << rest;
    }
}

TEST(DailyCaps, WithoutCapsNothingIsCountedAndAnUnknownCapPassesOnceADay) {
    const TestGame game;
    Caps::incrementAdsFor(kCap);
    EXPECT_TRUE(Caps::canShowAdsFor(kCap));
    EXPECT_TRUE(KPX::conf()->advertiseUtilsData.empty());

    allowTwoADay();
    // Key 7 has no limit in the table. No ad is counted between the two questions, so the first
    // one must itself leave a mark.
    EXPECT_TRUE(Caps::canShowAdsFor(7));
    EXPECT_FALSE(Caps::canShowAdsFor(7));
}

}  // namespace
}  // namespace ombrila
