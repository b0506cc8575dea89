/*
 * Follows the remote configuration from the server through the copy kept on disk to the decisions
 * made at start-up. A start may be stopped by a missing server, a forced update or an address that
 * cannot be used, and the tests check what the player is shown and how the game gets going again.
 * A good answer is kept and used by later starts until a day has passed or the game's version
 * changes. A bad answer must leave the earlier values as they were. Most tests change what the
 * server serves and then restart, so the order of those two steps matters.
 */
#include "services/cloud/cloud.h"

#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "platform/http/curl_client.h"
#include "platform/http/http_cloud.h"
#include "services/cloud/version.h"
#include "services/game/cloud.h"
#include "services/net/connectivity.h"
#include "tests/support/services_game.h"

namespace ombrila {
namespace {

using Delivery = TestServer::Reply::Delivery;
using testing::Contains;
using testing::ElementsAre;

TEST(Version, IsComparedNumberByNumberAndNonsenseForcesNothing) {
    // Parts are compared as numbers, so 1.2.10 is newer than 1.2.9, and a missing part counts as
    // zero, so 1.0 equals 1.0.0. A text that is not wholly a version gives false: "2.x" does not
    // count as newer than 1.0 although its first part is. A number too large to hold is treated
    // the same way.
    const struct {
        const char* running;
        const char* newest;
        bool isOlder;
    } cases[] = {
        {"1.2.9", "1.3.0", true},
        {"1.9.9", "2.0", true},
        {"2.0", "1.9.9", false},
        {"1.2.9", "1.2.10", true},
        {"1.10.3", "1.9.12", false},
        {"1.0", "1.0.0", false},
        {"1.0", "1.0.1", true},
        {"1.0", "", false},
        {"1.0", "2.x", false},
        {"1.0", "2.", false},
        {"1.0", "-2", false},
        {"dev", "2", false},
        {"1.0", "99999999999999999999999", false},
    };
    for (const auto& row : cases) {
        EXPECT_EQ(isOlderVersion(row.running, row.newest), row.isOlder) << row.running << " " << row.newest;
    }
}

TEST(Cloud, TheInstalledBackEndCountsAsOnlineAndForcesNoUpdate) {
    // The resource folder can be asked for only while an engine exists. This one lives inside the
    // lambda and is gone before the game creates its own.
    const TestEngineOptions options = [] {
        const TestEngine run;
        const auto folder = engine().resourceFolder().parent_path() / "backend";
        return TestEngineOptions{.settings = {{"backend", "file://" + folder.string()}}};
    }();
    TestServer unused;
    ServicesGame game{unused, options};
    ASSERT_TRUE(game.startAgreeing());
    EXPECT_NE(KPX::cloud()->getStoreLink(), "");
    game.restart();
    EXPECT_TRUE(game.start());
}

TEST(Cloud, WithoutTheServerStartUpStopsUntilItIsBack) {
    TestServer server;
    ServicesGame game{server};
    // The server has no configuration to give, which the game treats as having no internet.
    ASSERT_FALSE(game.startAgreeing());
    EXPECT_THAT(game.root().events, ElementsAre("no internet"));

    server.serve("/config.json", {"{}"});
    game.root().restartGoGame(true);
    ASSERT_TRUE(game.startAgreeing());

    server.serve("/config.json", {.status = 500});
    // While the engine is paused the check must leave the flag alone, although the server now
    // answers 500. The flag falls once the engine runs again.
    game.run.engine().setPaused(true);
    KPXDataRequestUtils::checkInternetConnection();
    EXPECT_TRUE(KPXGameSettings::isInternet) << "no probe in the background";
    game.run.engine().setPaused(false);
    game.run.runFrames(2);
    EXPECT_FALSE(KPXGameSettings::isInternet);
}

TEST(Cloud, AForcedUpdateStopsTheNextStartAndIsLiftedByTheServer) {
    CloudServer server{R"({"versionApp_Android": "99.0", "versionUrlAndroid": "https://store.example"})"};
    ServicesGame game{server};
    ASSERT_TRUE(game.startAgreeing());

    // The server withdraws its demand, yet the next start still goes by the kept answer with 99.0
    // and stops. The start after that one knows of the change and goes through.
    server.serve("/config.json", {"{}"});
    game.restart();
    ASSERT_FALSE(game.start());
    EXPECT_THAT(game.root().events, ElementsAre("update https://store.example"));

    game.restart();
    EXPECT_TRUE(game.start());
}

TEST(Cloud, AnAnswerIsKeptForADayOrUntilTheGameIsUpdated) {
    CloudServer server{R"({"apiJsonVersion": 7})"};
    ServicesGame game{server};
    // The new answer is put in place before the restart, so the result shows whether that start
    // used it or the kept one.
    const auto versionAfterRestartWith = [&](int served) {
        server.serve("/config.json", {R"({"apiJsonVersion": )" + std::to_string(served) + "}"});
        game.restart();
        EXPECT_TRUE(game.start());
        return KPX::conf()->apiSaveVersion;
    };
    ASSERT_TRUE(game.startAgreeing());
    // Less than a day has passed, so the 8 on the server is not seen yet.
    EXPECT_EQ(versionAfterRestartWith(8), 7);

    game.run.clock.advance(24h);
    EXPECT_EQ(versionAfterRestartWith(8), 8);

    // No time passes here: a different previous version is enough to have the answer fetched anew.
    // The event names that version without its dots, v0.9.0 becoming v090.
    KPX::conf()->prevGameVersion = "v0.9.0";
    EXPECT_EQ(versionAfterRestartWith(9), 9);
    EXPECT_THAT(game.events(), Contains(testing::EndsWith("_from_v090")).Times(1));

    game.run.clock.advance(24h);
    EXPECT_EQ(versionAfterRestartWith(3), 9) << "the data version never goes back";
}

TEST(Cloud, AFailedFetchEndsOnceOnTheMainThreadAndKeepsTheEarlierValues) {
    const std::string newer = R"({"mainData": "newer"})";
    // Several rows carry the well-formed newer value, so ignoring the status, the size cap or the
    // broken transfer would show up as "newer". The last row nests 200,000 arrays, enough to
    // exhaust the stack of a parser that recurses without a limit.
    const struct {
        const char* what;
        TestServer::Reply reply;
    } cases[] = {
        {"not found", {newer, 404}},
        {"too slow", {.delivery = Delivery::Never}},
        {"too large", {newer + std::string(HttpRemoteConfig::kMaxBytes, ' ')}},
        {"cut off", {.body = newer, .delivery = Delivery::CutOff}},
        {"not JSON", {"<html>"}},
        {"not an object", {"[1]"}},
        {"nested without end", {R"({"a":)" + std::string(200'000, '[') + std::string(200'000, ']') + "}"}},
    };
    CloudServer server{R"({"mainData": "earlier"})"};
    // The factory captures this by reference and reads it when it builds the cloud, so a change
    // made before a restart applies to that run.
    std::chrono::milliseconds timeout = HttpCloud::kUsualTimeout;
    TestGame game{{}, [&](Node& root) {
                      root.add<TestRoot>();
                      root.add<GCCloud>([&] {
                          return std::make_unique<HttpCloud>(std::make_shared<CurlClient>(), server.url(),
                                                             timeout);
                      });
                  }};
    ASSERT_TRUE(game.start());
    const auto keptFile = engine().saveFolder() / HttpRemoteConfig::kFileName;
    const auto kept = readFile(keptFile);

    for (const auto& row : cases) {
        timeout = row.reply.delivery == Delivery::Never ? 50ms : HttpCloud::kUsualTimeout;
        game.restart();
        game.run.runFrames(3);
        // The bad reply is put in place only after the restart and its first frames, so that it is
        // the explicit fetch below that meets it.
        server.serve("/config.json", row.reply);
        // The other version makes the kept answer count as stale. It must still read "older" after
        // the failure, or the next attempt would take the kept answer for a current one.
        KPX::conf()->prevGameVersion = "older";
        const int failuresBefore = game.console.count("Remote config status: False");

        std::vector<std::thread::id> ends;
        // The recorded thread ids show two things at once: one entry means that the callback ran
        // once, and its value that it ran on the main thread.
        KPX::cloud()->fetchNewRemoteConfig([&] { ends.push_back(std::this_thread::get_id()); });
        game.run.runFrames(5);

        EXPECT_THAT(ends, ElementsAre(std::this_thread::get_id())) << row.what;
        EXPECT_EQ(game.console.count("Remote config status: False"), failuresBefore + 1) << row.what;
        EXPECT_EQ(KPX::cloud()->remoteConfigString("mainData"), "earlier") << row.what;
        EXPECT_EQ(KPX::conf()->prevGameVersion, "older") << row.what;
        EXPECT_EQ(readFile(keptFile), kept) << row.what;
    }
}

TEST(Cloud, ADamagedCopyOfTheConfigurationIsFetchedAgain) {
    CloudServer server{R"({"mainData": "fresh"})"};
    const TempFolder saves;
    // The JSON breaks off after the key. It has to be in the folder before the game is built,
    // since the game reads its saves from there.
    saves.write(HttpRemoteConfig::kFileName, R"({"source": )");
    ServicesGame game{server, {.saveFolder = saves.path()}};
    ASSERT_TRUE(game.startAgreeing());
    EXPECT_EQ(KPX::cloud()->remoteConfigString("mainData"), "fresh");
}

TEST(Cloud, AnUnusableAddressIsTriedThreeTimes) {
    TestServer unused;
    ServicesGame game{unused, {.settings = {{"backend", "gopher://ombrila.example"}}}};
    const auto& dialogs = game.root().dialogs;
    for (std::size_t shown = 1; shown <= 3; ++shown) {
        game.run.runFrames(5);
        ASSERT_EQ(dialogs.size(), shown);
        EXPECT_THAT(dialogs.back().message, testing::HasSubstr("InvalidAddress"));
        // Closing the dialog is what sets off the next attempt. After the third one no further
        // dialog comes and the start has failed.
        dialogs.back().Close().clickAction();
    }
    EXPECT_FALSE(game.start());
    EXPECT_EQ(dialogs.size(), 3U);
}

}  // namespace
}  // namespace ombrila
