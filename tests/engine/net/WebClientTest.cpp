/*
 * Checks WebClient's escaping, address rules and request cycle against a local HttpStandIn that
 * plays scripted replies and records what it received. A request test sets the base address,
 * starts a call, pumps the client until the call is done, then compares the response and the
 * recorded requests. WebClient keeps its address, timeouts and calls in static state, so the
 * fixture clears them after a test.
 */
#include <gtest/gtest.h>

#include "engine/net/WebClient.h"
#include "support/HttpStandIn.h"

using Engine::WebCall;
using Engine::WebClient;
using TestSupport::HttpStandIn;

namespace {

class WebClientTest : public ::testing::Test {
protected:
    // Without this, an address or the short timeouts of one test would still apply in the next,
    // and a test that expects no address would fail.
    void TearDown() override {
        WebClient::Reset();
        WebClient::ClearBaseUrl();
        WebClient::SetTimeoutsForTests(0, 0);
    }
    // Calls progress only while the client is polled, so this alternates waiting and polling, at
    // most 4000 rounds, to keep a stuck call from hanging the run. A failed ASSERT here leaves
    // only Pump; the calling test carries on.
    static void Pump(const std::shared_ptr<WebCall>& call) {
        for (int i = 0; i < 4000 && !call->done; ++i) {
            WebClient::WaitForActivity(5);
            WebClient::Poll();
        }
        ASSERT_TRUE(call->done);
    }
};

} // namespace

TEST(WebClientText, EncodesEverythingButTheUnreservedCharacters) {
    struct Case {
        const char* in;
        const char* out;
    };
    // Escaping works on bytes: the two UTF-8 bytes C3 A9 become two escapes. The dot is escaped as
    // well, so "../x" cannot act as a step up the path.
    for (const Case& c : {Case{"abcXYZ019-_~", "abcXYZ019-_~"}, Case{"a.b", "a%2Eb"}, Case{"../x?invalid=true#", "%2E%2E%2Fx%3Finvalid%3Dtrue%23"},
                          Case{"a b+c&d", "a%20b%2Bc%26d"}, Case{"\xC3\xA9", "%C3%A9"}, Case{"", ""}})
        EXPECT_EQ(WebClient::Encode(c.in), c.out) << c.in;
    EXPECT_EQ(WebClient::FormEncode({{"code", "A B"}, {"e", "x@y.z"}}), "code=A%20B&e=x%40y%2Ez");
}

TEST_F(WebClientTest, AcceptsHttpsAndLoopbackHttpOnly) {
    struct Case {
        const char* url;
        bool ok;
    };
    // Plain http passes for loopback hosts only. A query or fragment in the base is refused, since
    // BuildUrl appends path segments and its own query to it.
    for (const Case& c : {Case{"https://service.example", true}, Case{"https://service.example/api/", true},
                          Case{"http://127.0.0.1:8080", true}, Case{"http://localhost:9", true},
                          Case{"http://service.example", false}, Case{"ftp://service.example", false},
                          Case{"https://service.example/?a=1", false}, Case{"https://service.example/#x", false},
                          Case{"not an address", false}}) {
        WebClient::ClearBaseUrl();
        EXPECT_EQ(WebClient::SetBaseUrl(c.url), c.ok) << c.url;
    }
    WebClient::ClearBaseUrl();
    WebClient::SetBaseUrl("https://service.example/api/");
    // The base's trailing slash does not double up, and the "?" and "#" inside the last segment
    // stay part of the path; the real query starts after it.
    EXPECT_EQ(WebClient::BuildUrl({"restoration", "public", "close", "../x?invalid=true#"}, {{"invalid", "true"}}),
              "https://service.example/api/restoration/public/close/%2E%2E%2Fx%3Finvalid%3Dtrue%23?invalid=true");
}

TEST_F(WebClientTest, WithoutAnAddressEveryCallEndsAtOnceWithoutHeaders) {
    // The call is already done when Get returns, so no Pump is needed.
    auto call = WebClient::Get({"blacklist", "public"});
    EXPECT_TRUE(call->done);
    EXPECT_FALSE(call->response.hasHeaders);
    EXPECT_EQ(WebClient::InFlight(), 0u);
}

TEST_F(WebClientTest, SendsPathQueryAndFormAsBuiltAndReadsTheResponseCode) {
    HttpStandIn server;
    server.Script("GET /blacklist/public", {200, R"({"blacklisted":false})", {}});
    // A spoofed "Status" header never sets the status.
    server.Script("POST /restoration/public/close/%2E%2E%2Fx%3F", {404, "gone", {{"Status", "HTTP/1.1 200 OK"}}});
    ASSERT_TRUE(WebClient::SetBaseUrl(server.BaseUrl()));

    auto get = WebClient::Get({"blacklist", "public"}, {{"userId", "u.1"}, {"userEmail", ""}});
    Pump(get);
    EXPECT_TRUE(get->response.hasHeaders);
    EXPECT_EQ(get->response.status, 200);
    EXPECT_EQ(get->response.body, R"({"blacklisted":false})");

    auto post = WebClient::PostForm({"restoration", "public", "close", "../x?"}, {{"deviceType", "Desktop"}},
                                    {{"invalid", "true"}});
    Pump(post);
    EXPECT_EQ(post->response.status, 404);
    // Header names are stored in lower case: "Status" is found under "status".
    EXPECT_EQ(post->response.headers.at("status"), "HTTP/1.1 200 OK");

    const auto requests = server.Requests();
    // Stops the test here if a request is missing, as the lines below index into the list.
    ASSERT_EQ(requests.size(), 2u);
    EXPECT_EQ(requests[0].method, "GET");
    // An empty value still sends its key and the equals sign.
    EXPECT_EQ(requests[0].target, "/blacklist/public?userId=u%2E1&userEmail=");
    EXPECT_EQ(requests[1].method, "POST");
    EXPECT_EQ(requests[1].target, "/restoration/public/close/%2E%2E%2Fx%3F?invalid=true");
    EXPECT_EQ(requests[1].body, "deviceType=Desktop");
    EXPECT_EQ(requests[1].contentType, "application/x-www-form-urlencoded");
}

TEST_F(WebClientTest, OversizedSlowAndRefusedRepliesCountAsNoReply) {
    HttpStandIn server;
    server.Script("GET /big", {200, std::string(WebClient::MaxReplyBytes + 1, 'x'), {}});
    // The delay of 600 exceeds both timeouts set below, 500 and 300.
    server.Script("GET /slow", {200, "{}", {}, 600});
    ASSERT_TRUE(WebClient::SetBaseUrl(server.BaseUrl()));
    WebClient::SetTimeoutsForTests(500, 300);

    auto big = WebClient::Get({"big"});
    auto slow = WebClient::Get({"slow"});
    Pump(big);
    Pump(slow);
    EXPECT_FALSE(big->response.hasHeaders);
    // What had arrived before the size limit was passed is dropped too.
    EXPECT_TRUE(big->response.body.empty());
    EXPECT_FALSE(slow->response.hasHeaders);

    // Nothing listens any more: refused.
    server.Stop();
    auto refused = WebClient::Get({"big"});
    Pump(refused);
    EXPECT_FALSE(refused->response.hasHeaders);
}
