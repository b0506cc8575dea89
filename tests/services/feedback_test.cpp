/*
 * Sends a player's feedback to the test server and looks at the request that arrives and at the
 * result the caller is told. The upload is a form with the description and the log, while the
 * game, the player and the version travel in the query. A result comes only after frames have run.
 * The last test quits with several kinds of requests still open, which must end without calling
 * back.
 */
#include "services/net/feedback.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

#include "services/cloud/cloud.h"
#include "services/game/background_loader.h"
#include "tests/support/services_game.h"

namespace ombrila {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr const char* kEndpoint = "/FEEDBACK/uploadLogV2.php";

struct Feedback : testing::Test {
    void SetUp() override { ASSERT_TRUE(game.startAgreeing()); }

    void send() {
        // The message is handed over as a function that returns it. Its accent and quotation marks
        // have to survive the JSON it is packed into.
        game.root().node().get<KPXFeedback>()->sendFeedback([] { return "Très \"bien\""; },
                                                            [this](bool sent) { reports.push_back(sent); });
    }

    CloudServer server;
    ServicesGame game{server};
    std::vector<bool> reports;
};

TEST_F(Feedback, ArrivesAsAFormWithTheLogAndAnEscapedQuery) {
    server.serve(kEndpoint, {"thanks"});
    // The characters &, =, # and ? have a meaning in a query. Unescaped, this id would be cut
    // short and would add a second "id", and the comparison of the whole query would fail.
    KPX::conf()->userID = "a b&id=#?";
    KPX::e("a line for the makers");
    send();
    EXPECT_TRUE(reports.empty()) << "the server has not answered yet";
    game.run.runFrames(3);

    EXPECT_THAT(reports, ElementsAre(true));
    const TestServer::Request request = server.requests().back();
    const std::map<std::string, std::string> query{
        {"game", "Words & more"}, {"id", "a b&id=#?"}, {"version", KPX::getGameVersion()}};
    EXPECT_EQ(request.query, query);
    // The form field holds a JSON object, and the text itself is its member of the same name.
    const std::string description = Json::parse(request.form.at("userDesc").content).at("userDesc");
    EXPECT_THAT(description, HasSubstr("Resolution: 750x1334<br>"));
    EXPECT_THAT(description, testing::EndsWith("<b>USER FEEDBACK:</b><br>Très \"bien\""));
    EXPECT_EQ(request.form.at("file").fileName, "log.log");
    EXPECT_EQ(request.form.at("file").contentType, "text/xml");
    EXPECT_THAT(request.form.at("file").content, HasSubstr("a line for the makers"));
}

TEST_F(Feedback, ReportsARefusalAndNothingOffline) {
    // The redirect leads to a page that the server does serve, so following it would look like
    // success. It has to count as a refusal, just as the 500 does.
    for (const TestServer::Reply& reply :
         {TestServer::Reply{.status = 500}, {.status = 302, .location = server.url("/config.json")}}) {
        server.serve(kEndpoint, reply);
        send();
        game.run.runFrames(3);
    }
    // Offline the call sends nothing and reports nothing, so the reports and the requests both
    // stay at two.
    KPXGameSettings::isInternet = false;
    send();
    game.run.runFrames(3);
    EXPECT_THAT(reports, ElementsAre(false, false));
    EXPECT_EQ(server.pathsBelow(kEndpoint).size(), 2U);
}

TEST_F(Feedback, QuittingWithRequestsInFlightEndsThemAllUnreported) {
    for (const char* path : {kEndpoint, "/config.json", "/backgrounds/1-beach.jpg"}) {
        server.serve(path, {.delivery = TestServer::Reply::Delivery::Never});
    }
    const std::size_t before = server.requests().size();
    send();
    // Without this change of version the kept configuration would still be current, and the fetch
    // might send no request.
    KPX::conf()->prevGameVersion = "older";
    KPX::cloud()->fetchNewRemoteConfig([] { ADD_FAILURE(); });
    KPX::forceCheckInternetConnection();
    GCLoader::get()->loadBackgroundOrUseDefault("1-beach", [](const std::string&) { ADD_FAILURE(); });
    // Feedback, configuration, connection check and picture make four requests. Waiting for them
    // makes sure that each is in flight when the game quits.
    server.awaitRequests(before + 4);

    game.restart();
    game.run.runFrames(5);
    // The frames after the restart give a late callback the chance to show itself. The picture
    // that was under way must not leave a partial file either.
    EXPECT_TRUE(reports.empty());
    EXPECT_TRUE(std::filesystem::is_empty(game.savedFile("backgrounds")));
}

}  // namespace
}  // namespace ombrila
