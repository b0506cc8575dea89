/*
 * Checks the clock, screen, language, random and collection helpers against values worked out by
 * hand. A test that needs a date, a device or nodes builds a local TestEngine, and one that reads
 * the configuration or the console builds a TestGame. The pure collection helpers are called
 * directly, and their expected results record how ties, missing keys and positions out of range
 * are treated.
 */
#include "framework/core/utils/utils.h"

#include <cstdlib>
#include <ctime>

#include <gmock/gmock.h>

#include "framework/core/utils/collections.h"
#include "framework/core/utils/country.h"
#include "tests/support/test_game.h"

namespace ombrila {
namespace {

using std::chrono::sys_days;
using testing::ElementsAre;
using testing::Pair;

// Switches the process-wide TZ variable for one scope, then puts the former value back, or unsets
// it if there was none.
class TimeZone {
public:
    explicit TimeZone(const char* zone) { use(zone); }
    ~TimeZone() { use(former_ ? former_->c_str() : nullptr); }

private:
    static void use(const char* zone) {
        zone ? setenv("TZ", zone, 1) : unsetenv("TZ");
        tzset();
    }

    // Member initialisers run before the constructor body, so this keeps the old value before
    // use() overwrites it. It is a copy because setenv may invalidate the pointer from getenv.
    std::optional<std::string> former_ =
        getenv("TZ") ? std::optional<std::string>{getenv("TZ")} : std::nullopt;
};

TEST(Calendar, CountsWholeUnitsFromBothEpochs) {
    // 2010-01-01 is 14,610 days after 1970-01-01, or 1,262,304,000 s. The AsInt variants count
    // from 2010 instead and drop the remainder: 30.9 s gives 30 s and 0 min.
    TestEngine run{{.date = sys_days{2010y / 1 / 1} + 30'900ms}};
    EXPECT_EQ(KPXUtils::getTimeInMiliseconds(), 1'262'304'030'900);
    EXPECT_EQ(KPXUtils::getTimeInMinutes(), 21'038'400);
    EXPECT_EQ(KPXUtils::getTimeInMSAsInt(), 30'900);
    EXPECT_EQ(KPXUtils::getTimeInSecondsAsInt(), 30);
    EXPECT_EQ(KPXUtils::getTimeInMinutesAsInt(), 0);
}

TEST(Calendar, DaysAreUtcAndStampsAreLocal) {
    // POSIX gives the offset that must be added to reach UTC, so -2 means two hours ahead:
    // 23:59:59 UTC on 31 December is 01:59:59 local on 1 January.
    const TimeZone twoHoursAhead{"EAST-2"};
    TestEngine run{{.date = sys_days{2024y / 12 / 31} + 24h - 1s}};
    EXPECT_EQ(KPXUtils::getTodaysDay(), 366);
    EXPECT_EQ(KPXUtils::getTimeInSSinceBeginingOfTheDay(), 89'999);
    EXPECT_EQ(KPXUtils::getDayOfWeek(), 3);
    EXPECT_EQ(KPXUtils::getFormatedRightNowTime(), "01/01/2025 1:59:59");
    EXPECT_EQ(KPXUtils::getFormatedNowAsFileName(), "01012025_015959");
    // 725 counts minutes: 12:05 UTC is 14:05 local, written on a 12-hour clock as 02:05.
    EXPECT_EQ(KPXUtils::formatDate(725), "1970-01-01 02:05:00");
}

TEST(Screens, AreToldApartByShapeAndSize) {
    // 2048 x 1536 has a diagonal of 2560 pixels, about 5.1 inches at 500 dpi: a pad, yet not big.
    // 1080 x 1920 at 300 dpi comes to about 7.3 inches and is both.
    const struct {
        Screen screen;
        bool isBig, isPad, isNotched;
    } cases[] = {
        {Screen::phone(), false, false, false}, {Screen::tallPhone(), false, false, true},
        {Screen::tablet(), true, true, false},  {{2048, 1536, 500}, false, true, false},
        {{1080, 1920, 300}, true, true, false}, {{1080, 1920, 0}, true, true, false},
    };
    TestEngine run;
    for (const auto& [screen, isBig, isPad, isNotched] : cases) {
        run.device.screen = screen;
        SCOPED_TRACE(testing::Message() << screen.width << " at " << screen.dpi);
        EXPECT_EQ(KPXUtils::isBigScreen(), isBig);
        EXPECT_EQ(KPXUtils::isiPad(), isPad);
        EXPECT_EQ(KPXUtils::isiPhoneXFamily(), isNotched);
    }
}

TEST(Languages, OnlySomeCountriesChooseOne) {
    TestGame game;
    KPX::conf()->language = "Spain";
    EXPECT_FALSE(KPXUtils::isLanguageSet(KPXOtherUtils::ToCountryCode(SystemLanguage::French)));
    EXPECT_EQ(KPX::conf()->language, "Spain");
    EXPECT_TRUE(KPXUtils::isLanguageSet(KPXOtherUtils::ToCountryCode(SystemLanguage::Hindi)));
    EXPECT_EQ(KPX::conf()->language, "English");
    EXPECT_TRUE(KPXUtils::isLanguageSet("de"));
    EXPECT_TRUE(game.console.has("Language: Germany"));
}

TEST(Chance, DrawsWithoutRepetitionAndOnlyWhenThereAreEnough) {
    TestGame game;
    std::vector<int> bag{1, 2, 3};
    EXPECT_EQ(KPXUtils::randomFrom(bag, 4), std::nullopt);
    // All three are still there, so the refused draw of four took nothing. A draw that succeeds
    // removes what it returns.
    EXPECT_THAT(*KPXUtils::randomFrom(bag, 3), testing::UnorderedElementsAre(1, 2, 3));
    EXPECT_TRUE(bag.empty());
    EXPECT_EQ(IKPXUtils::GetRandom(bag), 0);
}

TEST(Collections, Sequences) {
    using namespace IKPXUtils;
    const std::vector<std::string> words{"cat", "horse", "mouse", "dog"};
    const auto length = [](const std::string& word) { return static_cast<int>(word.size()); };
    // Ties go to the first word: "horse" and "mouse" both have five letters, "cat" and "dog"
    // three.
    EXPECT_EQ(GetMax(words, length), "horse");
    EXPECT_EQ(GetMin(words, length), "cat");
    // Positions 4 and -1 lie outside the list and add only empty strings.
    EXPECT_EQ(Get(words, 3) + Get(words, 4) + Get(words, -1), "dog");
    EXPECT_EQ(IndexOf(words, "mouse"), 2);
    EXPECT_EQ(IndexOf(words, "cow"), -1);
    EXPECT_THROW(IndexOf(std::vector<int>{}, 0), std::invalid_argument);
    EXPECT_EQ(Join(Swap(words, 0, 3), " "), "dog horse mouse cat");
    EXPECT_THROW(Swap(words, 0, 4), std::out_of_range);
    EXPECT_EQ(FormatText("{1} and {0}", words), "horse and cat");
    EXPECT_THAT(Collect<int>(std::vector<std::vector<int>>{{1}, {}, {2, 3}}), ElementsAre(1, 2, 3));
}

TEST(Collections, Dictionaries) {
    using namespace IKPXUtils;
    using Pairs = std::vector<std::pair<int, int>>;
    auto squares = ToDictionary(Pairs{{2, 0}, {3, 9}});
    // AddPairs overwrites the 0 stored under key 2, whereas ToDictionary throws on a repeated key.
    AddPairs(squares, {{2, 4}});
    EXPECT_EQ(Get(squares, 2), 4);
    EXPECT_EQ(Get(squares, 0), 0);
    // RemoveAll returns a reduced copy; squares itself keeps both entries.
    EXPECT_THAT(RemoveAll(squares, [](const auto& pair) { return pair.first == 3; }),
                ElementsAre(Pair(2, 4)));
    EXPECT_EQ(squares.size(), 2);
    EXPECT_THROW(ToDictionary(Pairs{{1, 1}, {1, 2}}), std::invalid_argument);
}

TEST(Collections, AnglesTurnCounterClockwise) {
    EXPECT_FLOAT_EQ(IKPXUtils::Angle({0, -1}), 270);
    // The angle is a hair below 0, and adding 360 to it would round to 360 in a float; the result
    // has to wrap to 0.
    EXPECT_FLOAT_EQ(IKPXUtils::Angle({1, -1e-9f}), 0);
    EXPECT_FLOAT_EQ(IKPXUtils::Angle({0, 0}), 0);
    EXPECT_NEAR(IKPXUtils::Angle(IKPXUtils::Rotate({1, 0}, 90)), 90, 1e-3);
}

TEST(Collections, TheSceneTreeIsWalkedParentFirst) {
    TestEngine run;
    Node& top = run.panels().addChild("top");
    Node& a = top.addChild("A");
    Node& below = a.addChild("A1");
    Node& b = top.addChild("B");
    EXPECT_THAT(IKPXUtils::AndAllChild(top, true), ElementsAre(&top, &a, &below, &b));
    EXPECT_THAT(IKPXUtils::AllChild(top, false), ElementsAre(&a, &b));
    // No frame runs before the count, so the children must be gone when the call returns.
    IKPXUtils::DestroyChilds(top, true);
    EXPECT_EQ(top.childCount(), 0);
}

}  // namespace
}  // namespace ombrila
