/*
 * Sends three requests to a loopback server and checks which headers arrive while a provider of
 * shared fields is installed and once it is gone. send() blocks until its single reply is in, so
 * the server sees the requests in the order of the test and seen[0] to seen[2] match them.
 */
#include <gtest/gtest.h>

#include "HttpTestSupport.hpp"
#include "Platform/Http/Client.hpp"
#include "Platform/Http/SharedHeaderFields.hpp"
#include "support/LoopbackServer.hpp"

using drovo::test::LoopbackServer;
using drovo::test::Route;

namespace shared_header_fields_tests {

http::DataResponse send(http::URLRequest request) {
    auto queue = dispatch::Queue::makeSerial("test.replies");
    httptest::Replies replies(queue);
    http::Client::shared().request(std::move(request))->response(queue, replies.handler());
    EXPECT_TRUE(replies.waitFor(1));
    return replies.first();
}

http::URLRequest requestFor(const std::string& url) { return http::URLRequest(*fnd::URL::fromString(url)); }

TEST(HttpSharedHeaderFields, AddedToEveryRequestUnlessTheRequestSetsThemAndGoneWhenRemoved) {
    LoopbackServer server;
    server.route("/a", Route{200, {}, "ok"});
    int calls = 0;
    http::setSharedHeaderFields([&calls] {
        ++calls;
        return http::HeaderFields{{"Drovo-Clock", std::to_string(1000 + calls)}, {"X-Kept", "shared"}};
    });
    send(requestFor(server.url("/a")));
    auto own = requestFor(server.url("/a"));
    // Spelled unlike the provider's "X-Kept", so the request's own value replaces the shared one
    // only if names are matched without regard to case.
    own.setValue("mine", "x-kept");
    send(own);
    // The provider holds a reference to the local counter, so it has to be taken away before this
    // test returns.
    http::setSharedHeaderFields({});
    send(requestFor(server.url("/a")));

    const auto seen = server.requests();
    ASSERT_EQ(seen.size(), 3u);
    EXPECT_EQ(seen[0].header("Drovo-Clock"), "1001") << "read once per request";
    EXPECT_EQ(seen[0].header("X-Kept"), "shared");
    EXPECT_EQ(seen[1].header("Drovo-Clock"), "1002");
    EXPECT_EQ(seen[1].header("X-Kept"), "mine") << "the request's own value wins, whatever its spelling";
    EXPECT_FALSE(seen[2].hasHeader("Drovo-Clock"));
    EXPECT_FALSE(seen[2].hasHeader("X-Kept"));
}

} // namespace shared_header_fields_tests
