/*
 * Runs CurlClient against a test server and against files in a temporary folder. It checks that
 * get returns a complete body within the byte limit or none at all, that opens asks merely whether
 * an address answers, and that both give up after their timeout. Redirects and file addresses are
 * covered too, since a client may read a file directly but must not be led to one by a server.
 */
#include "platform/http/curl_client.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"
#include "tests/support/test_server.h"

namespace ombrila {
namespace {

using namespace std::chrono_literals;
using Delivery = TestServer::Reply::Delivery;

// The limit is inclusive: the ten bytes "0123456789" pass, and an eleventh makes the whole answer
// fail.
constexpr HttpLimits kLimits{.timeout = 60s, .maxBytes = 10};

TEST(CurlClient, GivesTheWholeAnswerOrNothing) {
    TestServer server;
    const TempFolder folder;
    const std::string secret = "file://" + folder.write("secret", "secret").string();
    // Stays in place for all rows, while "/page" gets a new reply for each.
    server.serve("/moved", {"there"});
    const struct {
        const char* what;
        TestServer::Reply reply;
        const char* body;
        bool opens;
    } cases[] = {
        {"just fits", {"0123456789"}, "0123456789", true},
        {"empty", {""}, "", true},
        {"a byte too long", {"0123456789a"}, nullptr, true},
        {"endless", {.body = "abc", .delivery = Delivery::Endless}, nullptr, true},
        {"cut off", {.body = "abc", .delivery = Delivery::CutOff}, nullptr, true},
        {"not found", {"sorry", 404}, nullptr, false},
        {"a redirect to nowhere", {"sorry", 302}, nullptr, false},
        {"a redirect", {.status = 302, .location = server.url("/moved")}, "there", true},
        {"a redirect to itself", {.status = 302, .location = server.url("/page")}, nullptr, false},
        {"a redirect to a file", {.status = 302, .location = secret}, nullptr, false},
    };
    for (const auto& row : cases) {
        server.serve("/page", row.reply);
        const HttpResult result = CurlClient{}.get(server.url("/page"), kLimits);
        EXPECT_EQ(result.succeeded(), row.body != nullptr) << row.what << ": " << result.error;
        // A failed request must leave the body empty, so the "abc" that arrived before a cut never
        // reaches the caller.
        EXPECT_EQ(result.body, row.body ? row.body : "") << row.what;
        // opens may differ from get: an answer that is too long, endless or cut off still opens,
        // while a 404 or a redirect that leads nowhere does not.
        EXPECT_EQ(CurlClient{}.opens(server.url("/page"), kLimits.timeout), row.opens) << row.what;
    }
}

TEST(CurlClient, GivesUpOnASilentServer) {
    TestServer server;
    server.serve("/page", {.delivery = Delivery::Never});
    EXPECT_FALSE(CurlClient{}.get(server.url("/page"), {50ms, 10}).succeeded());
    EXPECT_FALSE(CurlClient{}.opens(server.url("/page"), 50ms));
}

TEST(CurlClient, ReadsFilesWithinTheLimitButPostsToNone) {
    const TempFolder folder;
    const CurlClient client;
    const std::string small = "file://" + folder.write("small", "abc").string();
    const std::string large = "file://" + folder.write("large", "0123456789a").string();
    EXPECT_EQ(client.get(small, kLimits).body, "abc");
    EXPECT_FALSE(client.get(large, kLimits).succeeded());
    EXPECT_TRUE(client.opens(large, kLimits.timeout));
    EXPECT_FALSE(client.opens(small + "-missing", kLimits.timeout));
    // The same file was read without trouble above, so it is the posting that is refused.
    EXPECT_FALSE(client.post(small, {{"name", "value"}}, kLimits).succeeded());
}

}  // namespace
}  // namespace ombrila
