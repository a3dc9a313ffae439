/*
 * Sends requests to a server on this machine and checks the encoded query, the errors and the
 * refusal of a bad certificate. Fetch() makes a client for each request and pumps it until the
 * reply is done; the server's own list of requests then tells what reached it.
 */
#include <thread>

#include <gmock/gmock.h>

#include "platform/http/HttpClient.h"
#include "support/LoopbackServer.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

HttpReply Fetch(const Url& url, HttpLimits limits = {}) {
    HttpClient http(limits);
    const auto reply = http.Get(url);
    // The reply makes progress only through Pump(), so it is pumped once before the first check
    // and again after every pause of a millisecond. The loop has no limit of its own and relies on
    // the client to finish each reply, also a failed one.
    for (http.Pump(); !reply->isDone; http.Pump()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    return *reply;
}

TEST(HttpClient, EncodesTheQueryAndReturnsTheReply) {
    const LoopbackServer server({.text = "hello"});
    const HttpReply reply =
        Fetch({.host = server.Host(), .port = 9001, .path = "/api", .query = {{"a", "x&y=é "}, {"b", "2"}}});
    EXPECT_EQ(reply.error, "");
    EXPECT_EQ(reply.text, "hello");
    // The é becomes its two UTF-8 bytes, C3 and A9, and the space becomes %20 rather than a plus
    // sign. The parameters keep their order.
    EXPECT_THAT(server.Requests(), ElementsAre("/api?a=x%26y%3D%C3%A9%20&b=2"));
}

TEST(HttpClient, AFailureGivesAnErrorAndNoText) {
    const struct {
        LoopbackServer::Reply sent;
        HttpLimits limits;
        const char* error;
    } cases[] = {
        {{.text = "moved", .status = 302}, {}, "302"},
        {{.text = "broken", .status = 500}, {}, "500"},
        {{.text = std::string(101, 'x')}, {.maxReplyBytes = 100}, "too large"},
        {{.text = "late", .isHeld = true}, {.timeoutMilliseconds = 50}, "Timeout"},
    };
    for (const auto& [sent, limits, error] : cases) {
        const LoopbackServer server(sent);
        const HttpReply reply = Fetch({.host = server.Host(), .path = "/"}, limits);
        EXPECT_THAT(reply.error, HasSubstr(error));
        EXPECT_EQ(reply.text, "");
    }
    EXPECT_EQ(Fetch({.path = "/"}).error, "no host is set");
}

TEST(HttpClient, TellsNothingToAServerWithAnUntrustedCertificate) {
    const LoopbackServer server([](const std::string&) { return LoopbackServer::Reply{.text = "forged"}; },
                                LoopbackServer::Security::SelfSigned);
    const HttpReply reply = Fetch({.host = server.Host(), .path = "/"});
    EXPECT_THAT(reply.error, HasSubstr("certificate"));
    // The list is empty because the connection fails at the certificate, before the path or the
    // query is sent.
    EXPECT_THAT(server.Requests(), ElementsAre());
}

TEST(Url, ABareHostTakesTheRequestsSchemeAndPort) {
    // Without a scheme the address gets http; without a port it names none.
    EXPECT_EQ((Url{.host = "example.org", .port = 9001, .path = "/api"}.Text()), "http://example.org:9001/api");
    EXPECT_EQ((Url{.scheme = "https", .host = "example.org", .path = "/a"}.Text()), "https://example.org/a");
}

}  // namespace
