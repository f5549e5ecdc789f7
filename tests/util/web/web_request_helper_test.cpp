/*
 * Sends two requests to a local server, one that fails and one that succeeds, and checks which
 * parts of the response are filled in.
 */
#include "util/web/web_request_helper.h"

#include <gtest/gtest.h>

#include "support/loopback_server.h"
#include "support/web_steps.h"

namespace halvane {
namespace {

TEST(WebRequestHelper, HandsBackTheBodyOnlyWhenAskedAndTheErrorOnlyOnFailure) {
    test::EngineHarness harness;
    test::LoopbackServer server({.Body = "fine"});
    // The queued reply goes out first; the server's standing answer, "fine", serves the second
    // request.
    server.QueueReply({.Status = 404, .Body = "gone"});
    WebResponse response;
    const auto keep = [&](const WebResponse& outcome) { response = outcome; };

    WebRequestHelper::SendWebRequest(
        server.Url(), "POST", [](engine::WebRequest& request) { request.KeepsResponseBody = true; }, keep);
    test::StepOnline(harness);
    EXPECT_FALSE(response.Success);
    EXPECT_TRUE(response.Error);
    EXPECT_EQ(response.Response, "gone");

    WebRequestHelper::SendWebRequest(server.Url(), "GET", {}, keep);
    test::StepOnline(harness);
    EXPECT_TRUE(response.Success);
    // The server did send a body, but without KeepsResponseBody it is not handed back.
    EXPECT_FALSE(response.Error || response.Response);
}

}  // namespace
}  // namespace halvane
