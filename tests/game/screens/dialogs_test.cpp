/*
 * Shows messages over a running level, answers them with the yes and no buttons, and counts which
 * callbacks ran. Some tests make saving fail by putting a folder where the save's new file has to
 * be written, then follow when the notice about it appears, waits or returns. The last test moves
 * the clock on day by day to see how often the rating request comes. After an answer, a pause lets
 * the dialog close before the next step.
 */
#include <filesystem>

#include <gmock/gmock.h>

#include "framework/core/dialog_config.h"
#include "game/model/gc.h"
#include "game/screens/dialogs/dialog_ui.h"
#include "game/screens/dialogs/dialog_utils.h"
#include "game/screens/texts/loc.h"
#include "tests/support/test_player.h"

namespace ombrila {
namespace {

using testing::ElementsAre;

TEST(Dialogs, EachButtonRunsItsOwnActionOnce) {
    TestPlayer player;
    player.enterLevel();
    std::vector<std::string> heard;
    // The returned callback copies the pointer, which stays valid because the texts are literals,
    // and refers to the list, which outlives the dialogs shown here.
    const auto say = [&heard](const char* what) { return [&heard, what] { heard.emplace_back(what); }; };
    const auto answer = [&player](const char* button) {
        player.tap(button);
        player.wait(1s);
    };

    GC::get()->showDialog(KPXDialogConfig::createWithClose("It failed", say("closed")));
    EXPECT_TRUE(player.waitUntil([] { return TestPlayer::reads("It failed"); }));
    answer("btnYES");
    GC::get()->showDialog({"Again?",
                           {{KPXButtonType::DialogOK, "Retry", say("retry")},
                            {KPXButtonType::DialogCancel, "Give up", say("give up")}}});
    answer("btnNO");
    for (const char* button : {"btnYES", "btnNO"}) {
        GC::get()->showYesNoDialog("", "Sure?", [&](bool yes) { heard.emplace_back(yes ? "yes" : "no"); });
        answer(button);
    }

    // "retry" is missing because its button was not tapped: an answer must run its own action and
    // not its neighbour's.
    EXPECT_THAT(heard, ElementsAre("closed", "give up", "yes", "no"));
    EXPECT_FALSE(player.sees("DialogUI"));
}

TEST(Dialogs, AMessageThatComesWhileTheLastOneClosesIsShown) {
    TestPlayer player;
    player.enterLevel();
    int firstClosed = 0;
    DialogUtils::showDialogOK("First", [&](KPXButtonType) { ++firstClosed; });
    player.wait(1s);
    DialogUI::create()->onOK();
    // Comes in the same frame as the answer, while the first dialog is still closing. The end of
    // that closing must not take the new message away with it.
    DialogUtils::showDialogOK("Second", {});
    player.wait(1s);

    EXPECT_EQ(firstClosed, 1);
    EXPECT_TRUE(player.reads("Second"));
}

TEST(Dialogs, ASaveThatCannotBeWrittenIsToldOnceUntilOneIsWrittenAgain) {
    TestPlayer player;
    player.skipTo(13);
    // A folder with this name makes it impossible to create the file there, so saving fails until
    // the folder is removed.
    const std::filesystem::path inTheWay = player.flight.saveFolder / "newGSvg.save.new";
    const auto told = [] { return TestPlayer::reads(Loc::global_progress_cannot_be_saved()); };
    const auto save = [&player] {
        GC::save();
        player.wait(1s);
    };

    std::filesystem::create_directory(inTheWay);
    player.restart();
    ASSERT_TRUE(player.waitUntil([] { return TestPlayer::sees("MainMenuUI"); }));
    player.wait(2s);
    EXPECT_FALSE(told()) << "start-up would hide it";
    // The failure happened during start-up, but the notice is held back until a level is open.
    player.tap("btnPlay");
    player.wait(2s);
    EXPECT_TRUE(told());
    EXPECT_TRUE(TestPlayer::isShown("illustration"));
    player.tap("btnYES");
    player.wait(1s);
    // Changes the progress, so that there is something new to save when the second attempt fails.
    player.spell(GC::getActiveLevel()->getLockedWords().front()->wordToEqual);
    save();
    EXPECT_FALSE(told()) << "once is enough while nothing can be written";

    // One successful save resets the notice: after failure, success and failure again, it is told
    // a second time.
    std::filesystem::remove(inTheWay);
    save();
    std::filesystem::create_directory(inTheWay);
    save();
    EXPECT_TRUE(told());
    player.tap("btnYES");
    std::filesystem::remove(inTheWay);
}

TEST(Dialogs, ANoticeThatSavingFailsWaitsForAnOpenMessageAndComesBackIfPutAside) {
    TestPlayer player;
    player.skipTo(13);
    player.enterLevel();
    const std::filesystem::path inTheWay = player.flight.saveFolder / "newGSvg.save.new";
    const auto told = [] { return TestPlayer::reads(Loc::global_progress_cannot_be_saved()); };
    int answers = 0;

    DialogUtils::showDialogOK("Claim your gift", [&answers](KPXButtonType) { ++answers; });
    player.wait(1s);
    std::filesystem::create_directory(inTheWay);
    // Saving fails while another message is open, so the notice has to wait for its turn.
    GC::save();
    player.wait(1s);
    EXPECT_TRUE(TestPlayer::reads("Claim your gift"));
    EXPECT_FALSE(told()) << "the open message keeps its place";
    player.tap("btnYES");
    player.wait(1s);
    // The waiting notice must neither swallow nor repeat the answer to the message before it.
    EXPECT_EQ(answers, 1);
    EXPECT_TRUE(told()) << "and then the notice comes";

    // Another message takes the notice's place before the player read it: it comes back after.
    DialogUtils::showDialogOK("Rate us", [&answers](KPXButtonType) { ++answers; });
    player.wait(1s);
    EXPECT_TRUE(TestPlayer::reads("Rate us"));
    player.tap("btnYES");
    player.wait(1s);
    EXPECT_EQ(answers, 2);
    EXPECT_TRUE(told());
    player.tap("btnYES");
    player.wait(1s);
    // Once the player has answered the notice itself, it does not return.
    EXPECT_FALSE(told());
    std::filesystem::remove(inTheWay);
}

TEST(Dialogs, RateRequestsAreThreeDaysApartAlsoAcrossNewYear) {
    // Ten days from 27 December reach 5 January. The expected days 0, 3, 6 and 9 are 27 and 30
    // December, 2 and 5 January, so a count by day of the year would fall from 364 to 2 in the
    // middle.
    TestPlayer player{{.date = std::chrono::sys_days{std::chrono::year{2025} / 12 / 27} + 12h}};
    player.enterLevel();
    // Taking the lowest int away from a present-day number overflows an int, so the value must be
    // recognised before any difference is computed.
    KPX::settingsSave("rateDialogLastShown", std::numeric_limits<int>::min());  // damage counts as never
    std::vector<int> askedOnDays;
    int ended = 0;
    for (int day = 0; day < 10; ++day) {
        DialogUtils::showRateAppDialog([&] { ++ended; });
        player.wait(1s);
        // With no request due, the callback runs at once and the count is already day + 1. If it
        // still equals day, a dialog is open and waits for an answer, which then raises the count.
        if (ended == day) {
            askedOnDays.push_back(day);
            player.tap("btnNO");
            player.wait(1s);
        }
        player.away(24h);
    }

    EXPECT_THAT(askedOnDays, ElementsAre(0, 3, 6, 9));
    EXPECT_EQ(ended, 10);
}

}  // namespace
}  // namespace ombrila
