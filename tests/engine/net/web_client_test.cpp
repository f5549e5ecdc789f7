/*
 * Sends requests to small servers on this machine and checks both the result and what the server
 * received. Send returns at once and its callback runs later, while the engine steps; Fetch hides
 * this by stepping until the answer is there. SendAndWait blocks instead. Checking the list of
 * received requests matters as much as the result, because a refused request must not leave the
 * client at all.
 */
#include "engine/net/web_client.h"

#include <gmock/gmock.h>

#include "support/loopback_server.h"
#include "support/web_steps.h"

namespace halvane::engine {
namespace {

using testing::HasSubstr;

class WebClientTest : public testing::Test, public test::EngineHarness {
protected:
    WebResult Fetch(WebRequest request) {
        std::optional<WebResult> result;
        WebClient::Instance().Send(std::move(request), [&](const WebResult& outcome) { result = outcome; });
        // Even a request that is refused outright must not call back from within Send.
        EXPECT_FALSE(result);
        test::StepOnline(*this);
        return result.value();
    }

    test::LoopbackServer _server;
};

TEST_F(WebClientTest, CarriesMethodHeadersAndBodyBothWays) {
    // The explicit length keeps the NUL at the front, which would otherwise end the string at
    // once.
    const std::string bytes("\0\xff rubbish", 10);
    _server.SetReply({.Status = 201, .Body = bytes, .Headers = {{"X-Client-Region", "DE"}}});
    WebRequest request{.Url = _server.Url("/data?id=a%20b"), .Method = "DELETE", .Headers = {{"x-api-key", "secret"}}};
    request.SetJsonBody("{}");

    const WebResult result = Fetch(request);
    EXPECT_TRUE(result.Succeeded()) << result.Error;
    EXPECT_EQ(result.Body, bytes);
    // Header names are stored in lower case, whatever the server sent.
    EXPECT_EQ(result.Headers.at("x-client-region"), "DE");

    const auto received = _server.Requests().at(0);
    EXPECT_THAT(received, testing::FieldsAre("DELETE", "/data?id=a%20b", testing::_, "{}"));
    EXPECT_EQ(received.Headers.at("x-api-key"), "secret");
    EXPECT_EQ(received.Headers.at("content-type"), "application/json");
}

TEST_F(WebClientTest, RefusesUnsafeRequestsWithoutSendingThem) {
    const WebRequest refused[] = {
        {.Url = ""},
        {.Url = "file:///etc/passwd"},
        {.Url = _server.Url().substr(7)},
        {.Url = _server.Url(std::string("/\0hidden", 8))},
        {.Url = _server.Url(), .Method = "GET / HTTP/1.1\r\nX:"},
        {.Url = _server.Url(), .Headers = {{"x-api-key", "secret\r\nX-Evil: 1"}}},
        {.Url = _server.Url(), .Headers = {{"X-Evil: 1\nName", "secret"}}},
    };
    for (const WebRequest& request : refused) {
        const WebResult result = Fetch(request);
        EXPECT_FALSE(result.Succeeded()) << request.Url;
        // Errors may end up in a log, so they must not repeat the value of a header.
        EXPECT_THAT(result.Error, testing::Not(HasSubstr("secret")));
    }
    EXPECT_TRUE(_server.Requests().empty());
}

TEST_F(WebClientTest, EveryBadAnswerIsAFailure) {
    // The number is the expected status, 0 where no usable answer came. The body is one byte over
    // the limit of 1000, and the last redirect leads back to the same reply for ever.
    const std::pair<test::Reply, int> cases[] = {
        {{.Status = 429}, 429},
        {{.DropsConnection = true}, 0},
        {{.Body = std::string(1001, 'x')}, 0},
        {{.Status = 302, .Headers = {{"Location", "file:///etc/passwd"}}}, 0},
        {{.Status = 302, .Headers = {{"Location", "/again"}}}, 0},
    };
    for (const auto& [reply, status] : cases) {
        _server.SetReply(reply);
        const WebResult result = Fetch({.Url = _server.Url(), .MaxResponseSize = 1000});
        EXPECT_FALSE(result.Succeeded());
        EXPECT_EQ(result.StatusCode, status) << result.Error;
    }
    EXPECT_FALSE(Fetch({.Url = test::LoopbackServer::DeadUrl()}).Succeeded());
}

TEST_F(WebClientTest, NothingIsSentToAServerWhoseCertificateIsNotTrusted) {
    const test::LoopbackServer impostor({}, test::Transport::SelfSignedTls);
    EXPECT_THAT(Fetch({.Url = impostor.Url()}).Error, HasSubstr("certificate"));
    // The connection has to fail before the request, with its headers, is written.
    EXPECT_TRUE(impostor.Requests().empty());
}

TEST_F(WebClientTest, AKeyDoesNotFollowARedirect) {
    const test::LoopbackServer elsewhere({.Body = "moved"});
    _server.SetReply({.Status = 307, .Headers = {{"Location", elsewhere.Url()}}});
    EXPECT_FALSE(Fetch({.Url = _server.Url(), .Headers = {{"x-api-key", "secret"}}}).Succeeded());
    EXPECT_TRUE(elsewhere.Requests().empty());
    // The same redirect is followed when the request carries no headers of its own, so it is the
    // key that stops it above.
    EXPECT_EQ(Fetch({.Url = _server.Url()}).Body, "moved");
}

TEST_F(WebClientTest, ASlowServerHoldsUpOnlyThoseWhoWaitAndOnlyUntilTheTimeOut) {
    WebClient& client = WebClient::Instance();
    int answers = 0;
    _server.Hold();
    // The first callback sends a second request, which shows that sending from within a callback
    // works and leaves one pending for the restart below.
    client.Send({.Url = _server.Url()}, [&](const WebResult& result) {
        answers += result.Succeeded();
        client.Send({.Url = _server.Url()}, [&](const WebResult&) { ++answers; });
    });
    // A minute of engine time passes without waiting for the server.
    Advance(60);
    EXPECT_THAT(client.SendAndWait({.Url = _server.Url(), .Timeout = 0.05f}).Error, HasSubstr("Timeout"));
    EXPECT_EQ(answers, 0);

    _server.Release();
    EXPECT_TRUE(test::AdvanceOnlineUntil(*this, [&] { return answers == 1; }));
    // The second request is still under way. Its callback belongs to the former engine and must
    // not run in the new one, so the count stays at 1.
    RestartEngine();
    Step();
    EXPECT_EQ(answers, 1);
}

}  // namespace
}  // namespace halvane::engine
