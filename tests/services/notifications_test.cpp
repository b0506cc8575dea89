/*
 * Checks the reminder that is planned when the player leaves, and the handling of one that opened
 * the game. The first test loses and regains focus and reads the plan back from the local
 * notification file. The second replaces the service with a stub and notes the order of events on
 * the root. The last two call the static helpers for night hours and payloads directly.
 */
#include "services/game/notifications.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "engine/base/files.h"
#include "framework/core/utils/utils.h"
#include "platform/local/notification_file.h"
#include "tests/support/services_game.h"

namespace ombrila {
namespace {

// A file that does not exist yet reads as an empty plan.
Json planned() {
    return Json::parse(readFile(ServicesGame::savedFile(NotificationFile::kFileName)).value_or("[]"));
}

TEST(Notifications, OneIsPendingWhileThePlayerIsAwayAndHasThemOn) {
    constexpr int kTwoDays = 48 * 3600;
    CloudServer server;
    ServicesGame game{server};
    ASSERT_TRUE(game.startAgreeing());
    // The second round shows that coming back leaves nothing behind and that the next absence
    // plans exactly one again.
    for (int absence = 0; absence < 2; ++absence) {
        engine().setFocused(false);
        ASSERT_EQ(planned().size(), 1U);
        const Json reminder = planned().at(0);
        EXPECT_EQ(reminder.at("dueAt"), KPXUtils::getTimeInSeconds() + kTwoDays);
        EXPECT_EQ(reminder.at("repeatSeconds"), kTwoDays);
        EXPECT_EQ(reminder.at("payload"), R"({"notify_type":"10"})");
        EXPECT_NE(reminder.at("text"), "");
        engine().setFocused(true);
        EXPECT_TRUE(planned().empty());
    }

    // Leaves a reminder pending on purpose, so that the next run has something to cancel.
    engine().setFocused(false);
    game.restart();
    ASSERT_TRUE(game.start());
    EXPECT_TRUE(planned().empty()) << "a new run cancels it too";

    KPX::conf()->isNotification = false;
    engine().setFocused(false);
    EXPECT_TRUE(planned().empty());
}

TEST(Notifications, OneThatOpenedTheGameIsHandledAfterTheFirstScreen) {
    struct Opener final : NotificationService {
        void initialize(bool /*cancelPending*/) override {}
        void send(const Notification& /*notification*/) override {}
        // The payload is there from the very start, so any delay in handling it comes from the
        // class under test.
        std::string openingPayload() override { return R"({"notify_type":"10"})"; }
    };
    struct Listener final : GCLocalNotifications {
        using GCLocalNotifications::GCLocalNotifications;
        void handleNotificationClicked(const std::string& /*notification*/, int id) override {
            node().get<TestRoot>()->events.push_back("clicked " + std::to_string(id));
        }
    };
    TestGame game{{}, [](Node& root) {
                      root.add<TestRoot>();
                      root.add<Listener>([] { return std::make_unique<Opener>(); });
                  }};
    // Time passes before the game is started, and the click must not be handled in it: the list
    // below has it last.
    game.run.runFor(3s);
    ASSERT_TRUE(game.start());
    game.run.runFor(3s);
    EXPECT_THAT(game.root().events, testing::ElementsAre("fresh session", "first screen", "clicked 10"));
}

TEST(Notifications, TheNightIsSkipped) {
    // A whole number of days in minutes, so each wait below is also the time of day at which it
    // ends.
    constexpr int kMidnight = 5000 * 24 * 60;
    const struct {
        int wait;
        // An end before 08:00 moves to the hour of eight and keeps its minutes: 03:25 becomes
        // 08:25 and 07:59 becomes 08:59. From 08:00 to 23:59 nothing changes, and 24:00 becomes
        // 08:00 of the next day. A wait of 0 stays 0 although it ends at midnight.
        int shifted;
    } cases[] = {{3 * 60 + 25, 8 * 60 + 25}, {7 * 60 + 59, 8 * 60 + 59}, {8 * 60, 8 * 60},
                 {24 * 60 - 1, 24 * 60 - 1}, {24 * 60, 32 * 60},         {0, 0}};
    for (const auto& row : cases) {
        EXPECT_EQ(KPXLocalNotifications::getTimeIfItIsNightTime(kMidnight, row.wait), row.shifted);
    }
}

TEST(Notifications, AnUnreadablePayloadHasNoKind) {
    const TestGame game;
    // The kind has to be a string of digits: the bare number 10 is turned down like broken JSON.
    for (const char* payload : {"", "{", "[]", "{}", R"({"notify_type":10})", R"({"notify_type":"ten"})"}) {
        EXPECT_EQ(KPXLocalNotifications::loadNotificationType(payload), -1) << payload;
    }
}

}  // namespace
}  // namespace ombrila
