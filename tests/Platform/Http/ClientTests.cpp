/*
 * Runs the HTTP client against servers on the loopback interface and compares what went over the
 * wire with what the caller gets back. In the plain case a test builds a request, hands it to a
 * helper that blocks until the reply has come in on a serial queue, and then looks at the reply
 * and at the requests the server recorded. One kind of server answers from a table of routes; the
 * other gives the test the bare socket, for replies whose exact bytes matter. Tests about
 * cancelling, progress, reuse or concurrency register their own callbacks instead and wait for
 * them with a time limit. Those that count connections use a client of their own, so that
 * connections kept by the shared one cannot blur the result.
 */
#include <gtest/gtest.h>

#include <future>
#include <mutex>
#include <set>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <thread>

#include "HttpTestSupport.hpp"
#include "Platform/Http/Client.hpp"
#include "Platform/Http/URLEncoding.hpp"
#include "Platform/Http/URLError.hpp"
#include "support/LoopbackServer.hpp"
#include "support/RawHttpServer.hpp"
#include "support/TempDir.hpp"

using drovo::test::LoopbackServer;
using drovo::test::RawHttpServer;
using drovo::test::RecordedRequest;
using drovo::test::Route;
using http::Client;
using http::DataResponse;
using http::URLError;
using http::URLRequest;
using httptest::Replies;

namespace {

// The text must be one that fnd::URL accepts, however odd: "http//x" passes here, and it is the
// client that later turns it down.
URLRequest requestFor(const std::string& url) {
    auto parsed = fnd::URL::fromString(url);
    EXPECT_TRUE(parsed.has_value()) << url;
    return URLRequest(*parsed);
}

// Makes the asynchronous call blocking: the callback stores the reply in a Replies made for this
// call alone, and waitFor holds the caller until it is there. With validation on, which is the
// default, a status such as 404 comes back as an error.
DataResponse send(Client& client, URLRequest request, bool validate = true) {
    auto queue = dispatch::Queue::makeSerial("test.replies");
    Replies replies(queue);
    auto r = client.request(std::move(request));
    if (validate) r->validate();
    r->response(queue, replies.handler());
    EXPECT_TRUE(replies.waitFor(1));
    return replies.first();
}

// Gives 0 for a reply without an error, so a test can compare or print the code without first
// checking that there is one.
long errorCode(const DataResponse& reply) { return reply.error ? reply.error->code() : 0; }

// Finds a port on which a connect is refused: the kernel picks a free one at bind, and the socket
// is closed without ever listening. The answer holds only as long as nobody else takes the port,
// so use it at once.
int closedPort() {
    int fd = socket(AF_INET, SOCK_STREAM, 0);
    // Zeroing the struct leaves the port at 0, which asks the kernel to choose one.
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    // getsockname reads this as the size of the buffer and writes the real length back, so it has
    // to be set before the call. The chosen port then replaces the 0 in addr.
    socklen_t len = sizeof addr;
    getsockname(fd, reinterpret_cast<sockaddr*>(&addr), &len);
    close(fd);
    return ntohs(addr.sin_port);
}

} // namespace

// Validation adds an error but takes nothing away. For 404 the error code is 404 in the validation
// domain, and the caller can still read the body {"code":404,"message":"no"} to learn what the
// server said.
TEST(HttpClient, FailedValidationStillHandsOverStatusHeadersAndBody) {
    LoopbackServer server;
    for (int status : {404, 500}) {
        const std::string body = "{\"code\":" + std::to_string(status) + ",\"message\":\"no\"}";
        // The second round registers the same path again and relies on the new route taking the
        // place of the old one.
        server.route("/fail", Route{status, {{"X-Trace", "abc"}}, body, "application/json"});
        DataResponse reply = send(Client::shared(), requestFor(server.url("/fail")));
        ASSERT_TRUE(reply.error) << status;
        EXPECT_EQ(reply.error->domain(), http::validationErrorDomain);
        EXPECT_EQ(reply.error->code(), status);
        ASSERT_TRUE(reply.response);
        EXPECT_EQ(reply.response->statusCode(), status);
        // Set as X-Trace and asked for in lower case: the lookup must ignore case.
        EXPECT_EQ(reply.response->value("x-trace"), "abc");
        EXPECT_EQ(reply.response->value("Content-Type"), "application/json");
        ASSERT_TRUE(reply.data);
        EXPECT_EQ(http::toString(*reply.data), body);
    }
}

// The fields handed over are the final reply's (none of the redirect's), their
// values trimmed, a repeated name's values joined, names found in any case.
TEST(HttpClient, ReplyHeaderFieldsAreTheFinalBlocksTrimmedWithRepeatsJoined) {
    // Written to the socket by hand because the padding, the repeated name and the empty value
    // have to arrive exactly as spelled here.
    RawHttpServer server([](const RecordedRequest& request, int socket) {
        if (request.path == "/old") {
            // The empty body and the close end this hop completely, so the client has to follow
            // Location on another connection.
            RawHttpServer::sendAll(socket,
                                   "HTTP/1.1 302 Found\r\nLocation: /new\r\nX-Hop: first\r\n"
                                   "Content-Length: 0\r\nConnection: close\r\n\r\n");
            return;
        }
        RawHttpServer::sendAll(socket,
                               "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nContent-Type: text/plain\r\n"
                               "X-Padded: \t spaced out \t\r\nX-Twice: one\r\nx-twice: two\r\n"
                               "X-Empty:\r\nConnection: close\r\n\r\nok");
    });
    DataResponse reply = send(Client::shared(), requestFor(server.url("/old")));
    ASSERT_FALSE(reply.error) << errorCode(reply);
    ASSERT_TRUE(reply.response);
    EXPECT_EQ(reply.response->statusCode(), 200);
    // The response names the address that finally answered, not the one first asked for.
    EXPECT_EQ(reply.response->url(), server.url("/new"));
    EXPECT_EQ(reply.response->value("x-padded"), "spaced out");
    // X-Twice and x-twice count as one field, and their values are joined in order of arrival with
    // a comma and a space.
    EXPECT_EQ(reply.response->value("X-TWICE"), "one, two");
    // A field sent without a value is present and empty, unlike X-Hop below, which was only in the
    // redirect and so has no value at all.
    EXPECT_EQ(reply.response->value("X-Empty"), "");
    EXPECT_FALSE(reply.response->value("X-Hop"));
    EXPECT_EQ(reply.response->mimeType(), "text/plain");
    // The six are Content-Length, Content-Type, X-Padded, X-Twice, X-Empty and Connection. The two
    // X-Twice lines count once, and the redirect's Location and X-Hop are not carried over.
    EXPECT_EQ(reply.response->allHeaderFields().size(), 6u);
    ASSERT_TRUE(reply.data);
    EXPECT_EQ(http::toString(*reply.data), "ok");
}

// Validation here judges by the status and sets no condition on the content type. An empty body
// must come back as data of length zero, so that a caller can tell it from a reply that has no
// data.
TEST(HttpClient, SuccessPassesWhateverTheContentTypeAndAnEmptyBodyIsABody) {
    LoopbackServer server;
    server.route("/page", Route{200, {}, "<html></html>", "text/html"});
    server.route("/empty", Route{200, {}, "", "text/plain"});
    DataResponse page = send(Client::shared(), requestFor(server.url("/page")));
    EXPECT_FALSE(page.error);
    EXPECT_EQ(http::toString(page.data.value()), "<html></html>");
    DataResponse empty = send(Client::shared(), requestFor(server.url("/empty")));
    EXPECT_FALSE(empty.error);
    ASSERT_TRUE(empty.data);
    EXPECT_TRUE(empty.data->empty());
    EXPECT_EQ(empty.request.urlString(), server.url("/empty"));
}

TEST(HttpClient, SendsOnlyTheHeaderFieldsTheRequestAsksFor) {
    LoopbackServer server;
    server.route("/echo", Route{200, {}, "ok"});
    auto post = requestFor(server.url("/echo"));
    post.setHTTPMethod(http::HTTPMethod::post);
    // Large enough that the transport would ask for "100-continue" by default.
    post.setHTTPBody(http::Bytes(2 * 1024 * 1024, 'x'));
    // The value comes first and the field name second.
    post.setValue("1", "app_key");
    post.setValue("2", "APP_KEY"); // the same field: replaces
    EXPECT_FALSE(send(Client::shared(), post).error);
    EXPECT_FALSE(send(Client::shared(), requestFor(server.url("/echo"))).error);

    auto seen = server.requests();
    // The order is certain, because send waits for each reply: the POST is at 0 and the GET at 1.
    ASSERT_EQ(seen.size(), 2u);
    for (const RecordedRequest& r : seen) {
        EXPECT_FALSE(r.hasHeader("Accept")) << r.method;
        EXPECT_FALSE(r.hasHeader("Expect")) << r.method;
        EXPECT_FALSE(r.hasHeader("Content-Type")) << r.method;
        EXPECT_FALSE(r.hasHeader("User-Agent")) << r.method;
        EXPECT_FALSE(r.hasHeader("Accept-Encoding")) << r.method;
    }
    EXPECT_EQ(seen[0].header("app_key"), "2");
    // The length is announced in full, 2097152 bytes, so the body went out in one piece without
    // waiting for leave from the server.
    EXPECT_EQ(seen[0].header("Content-Length"), std::to_string(2 * 1024 * 1024));
    EXPECT_EQ(seen[0].body.size(), 2u * 1024 * 1024);
    // A request without a body must not announce one, not even of length 0.
    EXPECT_FALSE(seen[1].hasHeader("Content-Length"));
}

TEST(HttpClient, SendsEveryMethodByNameAndABodyWithAnyMethod) {
    // Gives the same answer to whatever method and path arrive, so the recorded requests alone
    // decide the test.
    RawHttpServer server([](const RecordedRequest&, int socket) {
        RawHttpServer::sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\nok");
    });
    const std::vector<std::string> methods = {"GET", "DELETE", "POST", "PUT", "PATCH", "OPTIONS", "TRACE"};
    for (const auto& method : methods) {
        auto request = requestFor(server.url("/m"));
        // The method is given as plain text here, so the names must reach the server unchanged,
        // also for methods that seldom carry a body.
        request.setHTTPMethod(method);
        request.setHTTPBody(http::toBytes("{\"m\":\"" + method + "\"}"));
        request.setValue("application/json", "Content-Type");
        DataResponse reply = send(Client::shared(), request);
        EXPECT_FALSE(reply.error) << method;
    }
    // HEAD goes last and without a body. The server announces two bytes here too, and the client
    // must finish without an error instead of waiting for them or choking on them.
    auto head = requestFor(server.url("/h"));
    head.setHTTPMethod(http::HTTPMethod::head);
    EXPECT_FALSE(send(Client::shared(), head).error);

    auto seen = server.requests();
    // One more than the list, for the HEAD request.
    ASSERT_EQ(seen.size(), methods.size() + 1);
    for (std::size_t i = 0; i < methods.size(); ++i) {
        EXPECT_EQ(seen[i].method, methods[i]);
        EXPECT_EQ(seen[i].body, "{\"m\":\"" + methods[i] + "\"}");
        EXPECT_EQ(seen[i].header("Content-Type"), "application/json");
    }
    EXPECT_EQ(seen.back().method, "HEAD");
}

TEST(HttpClient, QueryEncodingOfListsFlagsAndEscapesReachesTheServer) {
    LoopbackServer server;
    server.route("/q", Route{200, {}, "ok"});
    fnd::Value::Object parameters{
        {"ids", fnd::Value(fnd::Value::Array{1, 2})},
        {"on", true},
        {"off", false},
        {"q", "a b&c=d/é"},
    };
    auto request = requestFor(server.url("/q"));
    request.setHTTPMethod(http::HTTPMethod::post);
    // The parameters go into the URL even though the method is POST, and the method stays as it
    // was.
    auto encoded = http::URLEncoding::queryString(request, parameters);
    ASSERT_TRUE(encoded.isSuccess());
    EXPECT_EQ(encoded.value().httpMethod(), "POST");
    EXPECT_FALSE(send(Client::shared(), encoded.value()).error);
    ASSERT_EQ(server.requestCount(), 1u);
    // A list repeats its key with an escaped [] for each element, so ids gives two pairs, and
    // flags are written as words. The keys come out in alphabetical order, off before on, although
    // they were listed the other way round. Within a value, space, &, = and / are escaped, and é
    // becomes its two UTF-8 bytes, C3 and A9.
    EXPECT_EQ(server.requests()[0].query, "ids%5B%5D=1&ids%5B%5D=2&off=false&on=true&q=a%20b%26c%3Dd%2F%C3%A9");
}

TEST(HttpClient, IdleServerTimesOut) {
    LoopbackServer server;
    Route slow{200, {}, "late"};
    // Well beyond the 0.3 second timeout set below, so the timeout has to strike first.
    slow.delaySeconds = 2.0;
    server.route("/slow", slow);
    auto request = requestFor(server.url("/slow"));
    request.setTimeoutInterval(0.3);
    // A steady clock, because a change of the system time during the test would spoil the
    // measurement.
    auto started = std::chrono::steady_clock::now();
    DataResponse reply = send(Client::shared(), request);
    double took = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    ASSERT_TRUE(reply.error);
    EXPECT_TRUE(URLError::is(*reply.error, URLError::timedOut)) << reply.error->code();
    EXPECT_EQ(reply.error->userInfo().at(fnd::Error::localizedDescriptionKey), fnd::Value("La richiesta \u00e8 scaduta."));
    // The bound lies between the timeout of 0.3 and the server's 2.0 seconds: a slow machine has
    // room, but a client that waited for the late reply would fail.
    EXPECT_LT(took, 1.5);
    EXPECT_FALSE(reply.data);
}

TEST(HttpClient, TransportFailuresMapToTheirCodes) {
    LoopbackServer server;
    Route cut{200, {}, std::string(100000, 'b')};
    // The connection ends after 1000 bytes of a body of 100000, so the reply has begun but cannot
    // be completed. That must count as a lost connection, not as a short success.
    cut.closeAfterBytes = 1000;
    server.route("/cut", cut);
    EXPECT_EQ(errorCode(send(Client::shared(), requestFor(server.url("/cut")))), URLError::networkConnectionLost);
    EXPECT_EQ(errorCode(send(Client::shared(), requestFor("http://127.0.0.1:" + std::to_string(closedPort()) + "/"))),
              URLError::cannotConnectToHost);
    // The top-level name "invalid" is reserved and never resolves, so this does not depend on
    // which hosts exist.
    EXPECT_EQ(errorCode(send(Client::shared(), requestFor("http://no-such-host.invalid/"))), URLError::cannotFindHost);
}

TEST(HttpClient, BadInputGivesAnErrorNotACrash) {
    // A default-constructed request carries no URL. The client still has to answer through the
    // callback, or send would wait in vain.
    URLRequest noURL;
    EXPECT_EQ(errorCode(send(Client::shared(), noURL)), URLError::badURL);
    EXPECT_EQ(errorCode(send(Client::shared(), requestFor("ftp://127.0.0.1/file"))), URLError::unsupportedURL);
    // Like ftp, a file URL is turned down for its scheme, even though it names something that
    // exists on this machine.
    EXPECT_EQ(errorCode(send(Client::shared(), requestFor("file:///etc/passwd"))), URLError::unsupportedURL);
    // Texts the URL type takes that name nothing to connect to.
    for (const char* text : {"http://", "http:///x", "http//x", "http://user@/x"})
        EXPECT_EQ(errorCode(send(Client::shared(), requestFor(text))), URLError::badURL) << text;

    LoopbackServer server;
    auto injected = requestFor(server.url("/x"));
    // Put on the wire as it stands, this value would end the state field and start a second field
    // of its own. The whole request is refused instead of being sent with a changed value.
    injected.setValue("a\r\nX-Injected: 1", "state");
    EXPECT_EQ(errorCode(send(Client::shared(), injected)), URLError::badURL);
    // A count of zero shows that the refusal came before anything was sent, not from the server's
    // answer.
    EXPECT_EQ(server.requestCount(), 0u);

    auto badMethod = requestFor(server.url("/x"));
    // The space would split the request line, so that it read "GET /other /x" and named another
    // path than the URL does.
    badMethod.setHTTPMethod("GET /other");
    EXPECT_EQ(errorCode(send(Client::shared(), badMethod)), URLError::badURL);
}

TEST(HttpClient, EndlessHeadersAreABadServerResponse) {
    // Many lines, and one enormous line: both end the transfer early.
    for (bool oneLine : {false, true}) {
        // The flag is captured by value, so the handler has its own copy and does not depend on
        // the loop variable.
        RawHttpServer server([oneLine](const RecordedRequest&, int socket) {
            // A failed send means that the client has hung up, which is how this handler is
            // expected to end.
            if (!RawHttpServer::sendAll(socket, "HTTP/1.1 200 OK\r\n")) return;
            const std::string line = "X-Filler: " + std::string(1000, 'a') + "\r\n";
            // There is no line break in the chunk, so after "X-Huge: " each one only lengthens the
            // same field, whereas the filler line adds a complete field each time.
            const std::string chunk(64 * 1024, 'a');
            if (oneLine && !RawHttpServer::sendAll(socket, "X-Huge: ")) return;
            for (int i = 0; i < 1024 * 1024; ++i) // up to a gigabyte, until the client hangs up
                if (!RawHttpServer::sendAll(socket, oneLine ? chunk : line)) return;
        });
        DataResponse reply = send(Client::shared(), requestFor(server.url("/h")));
        ASSERT_TRUE(reply.error) << oneLine;
        EXPECT_EQ(reply.error->code(), URLError::badServerResponse) << oneLine;
        EXPECT_FALSE(reply.data);
    }
}

TEST(HttpClient, CancelGivesCancelledOnceAndNothingLater) {
    LoopbackServer server;
    Route slow{200, {}, "late"};
    slow.delaySeconds = 0.4;
    server.route("/slow", slow);
    auto queue = dispatch::Queue::makeSerial("test.cancel");
    Replies replies(queue);
    auto request = Client::shared().request(requestFor(server.url("/slow")));
    request->validate()->response(queue, replies.handler());
    request->cancel();
    // The second cancel comes when the request is already cancelled, and must not produce a second
    // reply.
    request->cancel();
    ASSERT_TRUE(replies.waitFor(1));
    // Outlasts the server's 0.4 seconds, so a late reply that slipped through would have been
    // delivered before the count is taken.
    std::this_thread::sleep_for(std::chrono::milliseconds(700));
    ASSERT_EQ(replies.count(), 1u);
    EXPECT_TRUE(URLError::is(*replies.first().error, URLError::cancelled));
    EXPECT_FALSE(replies.first().response);
    EXPECT_TRUE(replies.allOnQueue());
}

// A request the server already holds may still be carried out after the
// cancel: its error says it had left, so a caller reads what the server holds.
TEST(HttpClient, ACancelOnceTheServerHasTheRequestSaysItMayHaveArrived) {
    LoopbackServer server;
    Route late{200, {}, "late"};
    // Holds the reply back long enough for the cancel to fall between the arrival of the request
    // and the answer.
    late.delaySeconds = 1;
    server.route("/held", late);
    auto queue = dispatch::Queue::makeSerial("test.cancel.sent");
    Replies replies(queue);
    auto request = Client::shared().request(requestFor(server.url("/held")));
    request->validate()->response(queue, replies.handler());
    // Polls for at most 4000 times 5 ms, about 20 seconds, until the server has recorded the
    // request. Cancelling earlier would test a request that may not have left yet.
    for (int i = 0; i < 4000 && server.requestCount() == 0; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_EQ(server.requestCount(), 1u);
    request->cancel();
    ASSERT_TRUE(replies.waitFor(1));
    const auto error = *replies.first().error;
    EXPECT_TRUE(URLError::is(error, URLError::cancelled));
    EXPECT_TRUE(URLError::mayHaveArrived(error));
    // The same code made by hand lacks the mark, so having arrived is something the error carries
    // beside its code, and callers cannot infer it from cancelled alone.
    EXPECT_FALSE(URLError::mayHaveArrived(URLError::make(URLError::cancelled))) << "a cancel alone says nothing left";
}

TEST(HttpClient, CallbackRunsOnceOnTheGivenQueueEvenWhenRegisteredLate) {
    LoopbackServer server;
    server.route("/a", Route{200, {}, "a"});
    auto queue = dispatch::Queue::makeSerial("test.late");
    Replies replies(queue);
    auto request = Client::shared().request(requestFor(server.url("/a")));
    // Waits with no callback registered, so that both registrations below are sure to come after
    // the end of the transfer.
    for (int i = 0; i < 4000 && !request->isFinished(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(request->isFinished()); // the transfer started without a callback
    request->response(queue, replies.handler());
    request->response(queue, replies.handler()); // a second registration is ignored
    ASSERT_TRUE(replies.waitFor(1));
    // Leaves time for a wrongly accepted second callback to show up before the count is checked.
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    EXPECT_EQ(replies.count(), 1u);
    EXPECT_TRUE(replies.allOnQueue());
    EXPECT_EQ(http::toString(*replies.first().data), "a");
}

TEST(HttpClient, ConnectionLimitPerHostHoldsUnderFiftyConcurrentRequests) {
    LoopbackServer limited;
    LoopbackServer unlimited;
    Route slow{200, {}, "ok"};
    slow.delaySeconds = 0.05;
    limited.route("/s", slow);
    unlimited.route("/s", slow);
    // The one value given is the number of connections allowed to a single host.
    Client capped(Client::Configuration{4});
    // A wider limit as the control (the test server's listen backlog is small,
    // so a burst of fifty connection attempts would only test its retries).
    Client open(Client::Configuration{16});
    auto queue = dispatch::Queue::global();
    Replies cappedReplies(queue), openReplies(queue);
    // Nothing is awaited inside the loop, so each client gets all fifty requests at once and has
    // to queue those above its limit itself.
    for (int i = 0; i < 50; ++i) {
        capped.request(requestFor(limited.url("/s")))->validate()->response(queue, cappedReplies.handler());
        open.request(requestFor(unlimited.url("/s")))->validate()->response(queue, openReplies.handler());
    }
    ASSERT_TRUE(cappedReplies.waitFor(50, 60));
    ASSERT_TRUE(openReplies.waitFor(50, 60));
    for (const auto& r : cappedReplies.replies()) EXPECT_FALSE(r.error);
    // Counted by the server, so it covers requests that really overlapped. At four at a time and
    // 0.05 seconds each, fifty requests take 13 rounds, or roughly 0.65 seconds.
    EXPECT_LE(limited.maxConcurrentRequests(), 4);
    EXPECT_GT(unlimited.maxConcurrentRequests(), 4); // the server itself does not cap
    EXPECT_LE(unlimited.maxConcurrentRequests(), 16);
}

// Sixteen requests in flight whose replies come back one by one, each
// transfer gone before the next reply, then sixteen more at once: the second
// wave goes out on the first wave's connections, none opened afresh (the
// connection cache must not shrink with the transfers still in flight).
TEST(HttpClient, AWaveOfRequestsReusesTheConnectionsOfTheWaveBefore) {
    LoopbackServer server;
    constexpr int wave = 16;
    for (int i = 0; i < wave; ++i) {
        Route staggered{200, {}, "first"};
        // The delays run from 0 for the first to 0.3 seconds for the last, so the replies return
        // one by one while the others are still in flight.
        staggered.delaySeconds = 0.02 * i;
        server.route("/first/" + std::to_string(i), staggered);
    }
    Route together{200, {}, "second"};
    together.delaySeconds = 0.1; // keeps the whole wave in flight at once
    server.route("/second", together);
    // A fresh client has no connections yet, so those of the first wave are certain to be its own.
    // Its default limit must allow sixteen to one host for the test to work.
    Client client;
    auto queue = dispatch::Queue::makeSerial("test.waves");

    // Tells connections apart by the client's port as the server saw it: requests sent over the
    // same connection share a port, and the set keeps it once. Call it after the wave has ended,
    // since it reads only what has been recorded by then.
    auto portsOf = [&](const std::string& prefix) {
        std::set<int> ports;
        for (const auto& r : server.requests())
            if (r.path.rfind(prefix, 0) == 0) ports.insert(r.remotePort);
        return ports;
    };
    Replies first(queue);
    for (int i = 0; i < wave; ++i)
        client.request(requestFor(server.url("/first/" + std::to_string(i))))->validate()->response(queue, first.handler());
    ASSERT_TRUE(first.waitFor(wave, 30));
    const auto firstPorts = portsOf("/first/");
    // Has to hold before reuse can be judged: with fewer than sixteen connections open, the second
    // wave would need new ones for good reason.
    ASSERT_EQ(firstPorts.size(), static_cast<std::size_t>(wave)); // one connection each

    Replies second(queue);
    for (int i = 0; i < wave; ++i)
        client.request(requestFor(server.url("/second")))->validate()->response(queue, second.handler());
    ASSERT_TRUE(second.waitFor(wave, 30));
    for (const auto& r : second.replies()) {
        ASSERT_FALSE(r.error) << errorCode(r);
        EXPECT_EQ(http::toString(*r.data), "second");
    }
    std::vector<int> fresh;
    for (int port : portsOf("/second")) {
        // A port that the first wave did not use means that a connection was opened afresh.
        if (!firstPorts.count(port)) fresh.push_back(port);
    }
    EXPECT_TRUE(fresh.empty()) << fresh.size() << " of " << wave << " requests needed a new connection";
}

TEST(HttpClient, ThousandsInFlightShareTheNetworkThread) {
    LoopbackServer server;
    server.route("/n", Route{200, {}, "n"});
    auto queue = dispatch::Queue::global();
    Replies replies(queue);
    const int count = 2000;
    // With at most 64 connections to the host, most of the 2000 requests have to wait their turn
    // inside the client, and none may be lost there.
    Client client(Client::Configuration{64});
    for (int i = 0; i < count; ++i) client.request(requestFor(server.url("/n")))->response(queue, replies.handler());
    ASSERT_TRUE(replies.waitFor(count, 60));
    for (const auto& r : replies.replies()) EXPECT_FALSE(r.error);
}

TEST(HttpClient, DownloadWritesTheFileOnlyOnSuccess) {
    LoopbackServer server;
    server.route("/file", Route{200, {}, std::string(300000, 'z')});
    Route cut{200, {}, std::string(300000, 'z')};
    cut.closeAfterBytes = 5000;
    server.route("/cut", cut);
    drovo::test::TempDir dir;
    auto queue = dispatch::Queue::makeSerial("test.download");

    Replies ok(queue);
    // The test does not create the directory "sub", so the download has to do so before it can
    // write the file.
    auto target = dir.path() / "sub" / "clip.bin";
    Client::shared().download(requestFor(server.url("/file")), target)->validate()->response(queue, ok.handler());
    ASSERT_TRUE(ok.waitFor(1));
    EXPECT_FALSE(ok.first().error);
    EXPECT_EQ(ok.first().fileURL, target);
    EXPECT_EQ(std::filesystem::file_size(target), 300000u);

    Replies failed(queue);
    auto other = dir.path() / "broken.bin";
    // Not validated, so the error can only come from the broken transfer itself, which stops after
    // 5000 of 300000 bytes.
    Client::shared().download(requestFor(server.url("/cut")), other)->response(queue, failed.handler());
    ASSERT_TRUE(failed.waitFor(1));
    EXPECT_EQ(failed.first().error->code(), URLError::networkConnectionLost);
    EXPECT_FALSE(std::filesystem::exists(other));
    // Neither the final name nor the one with .part added may be left behind, or a later reader
    // could take a fragment for a whole file.
    EXPECT_FALSE(std::filesystem::exists(dir.path() / "broken.bin.part"));
}

TEST(HttpClient, MultipartUploadSendsThePartsAndReportsProgressOnTheMainQueue) {
    // A bare server: it keeps the form exactly as it came over the wire.
    RawHttpServer server([](const RecordedRequest&, int socket) {
        RawHttpServer::sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    });
    // The form is a little over 600000 bytes. The default threshold lets it be encoded in memory,
    // while 1000 forces it through a file; the bytes on the wire must be the same either way.
    for (std::uint64_t threshold : {Client::defaultEncodingMemoryThreshold, std::uint64_t{1000}}) {
        // A fixed boundary makes the encoded form predictable down to the byte.
        http::MultipartFormData form("XyZ");
        http::Bytes png(600000, 0x89);
        form.append(png, "Logo", "Logo.png", "image/png");
        form.append(http::toBytes("{\"meta\":{}}"), "payload");

        auto request = requestFor(server.url("/logo"));
        request.setHTTPMethod(http::HTTPMethod::post);
        // This body must not reach the server: the upload puts the form in its place.
        request.setHTTPBody(http::toBytes("replaced"));
        std::vector<double> progress;
        bool progressOnMain = true;
        std::optional<DataResponse> reply;
        Client::shared()
            .upload(form, request, threshold)
            ->uploadProgress([&](double f) {
                // Once false it stays false, so a single report from another thread is enough to
                // fail the check.
                progressOnMain = progressOnMain && dispatch::Queue::isMainThread();
                progress.push_back(f);
            })
            ->validate()
            ->response(dispatch::Queue::main(), [&](const DataResponse& r) { reply = r; });
        // Both handlers are queued on the main queue, which this thread has to run itself; a plain
        // blocking wait would keep them from ever being called. For the same reason they can share
        // the locals without a lock.
        ASSERT_TRUE(httptest::runMainUntil([&] { return reply.has_value(); }));
        EXPECT_FALSE(reply->error);
        EXPECT_TRUE(progressOnMain);
        ASSERT_FALSE(progress.empty());
        EXPECT_DOUBLE_EQ(progress.back(), 1.0);
        for (std::size_t i = 0; i < progress.size(); ++i) {
            EXPECT_GE(progress[i], 0.0);
            EXPECT_LE(progress[i], 1.0);
            if (i) {
                EXPECT_GE(progress[i], progress[i - 1]);
            }
        }
        // The server is shared by both rounds, so the latest request is the one that belongs to
        // this round.
        auto seen = server.requests().back();
        EXPECT_EQ(seen.header("Content-Type"), "multipart/form-data; boundary=XyZ");
        // Each part opens with two dashes and the boundary, and the end adds two more dashes. The
        // part without a file name gets neither a filename nor a Content-Type line.
        const std::string expected =
            "--XyZ\r\nContent-Disposition: form-data; name=\"Logo\"; filename=\"Logo.png\"\r\n"
            "Content-Type: image/png\r\n\r\n" +
            http::toString(png) +
            "\r\n--XyZ\r\nContent-Disposition: form-data; name=\"payload\"\r\n\r\n"
            "{\"meta\":{}}\r\n--XyZ--\r\n";
        EXPECT_EQ(seen.body.size(), expected.size());
        // Compared inside EXPECT_TRUE so that a mismatch prints the threshold and not two texts of
        // 600000 bytes.
        EXPECT_TRUE(seen.body == expected) << "threshold " << threshold;
        // The length worked out by the form has to match the encoded bytes exactly, since a wrong
        // one would misstate where the body ends.
        EXPECT_EQ(form.contentLength(), expected.size());

        // The reported request is the one sent: the form's content type, and
        // the encoded form as body unless it was streamed from a file.
        EXPECT_EQ(reply->request.value("Content-Type"), "multipart/form-data; boundary=XyZ");
        EXPECT_EQ(reply->request.httpMethod(), "POST");
        if (threshold == Client::defaultEncodingMemoryThreshold) {
            ASSERT_TRUE(reply->request.httpBody());
            EXPECT_TRUE(http::toString(*reply->request.httpBody()) == expected);
        } else {
            EXPECT_FALSE(reply->request.httpBody());
        }
    }
}

TEST(HttpClient, ProgressHandlerRegisteredAfterTheUploadStillHearsTheEnd) {
    RawHttpServer server([](const RecordedRequest&, int socket) {
        RawHttpServer::sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    });
    http::MultipartFormData form("B");
    form.append(http::Bytes(50000, 7), "blob", "b.bin", "application/octet-stream");
    auto request = requestFor(server.url("/up"));
    request.setHTTPMethod(http::HTTPMethod::post);
    auto upload = Client::shared().upload(form, request);
    for (int i = 0; i < 400 && !upload->isFinished(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    ASSERT_TRUE(upload->isFinished());
    std::vector<double> progress;
    // No queue is given, so the reports go to the main queue, which is run below until one
    // arrives.
    upload->uploadProgress([&](double f) { progress.push_back(f); });
    ASSERT_TRUE(httptest::runMainUntil([&] { return !progress.empty(); }));
    // Whoever registers late gets the final 1.0 once, and not a replay of the earlier fractions.
    EXPECT_EQ(progress, std::vector<double>{1.0});
}

TEST(HttpClient, ProgressStillArrivesWhenNobodyHoldsTheRequestAnyMore) {
    RawHttpServer server([](const RecordedRequest&, int socket) {
        RawHttpServer::sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Length: 2\r\nConnection: close\r\n\r\n{}");
    });
    http::MultipartFormData form("B");
    form.append(http::Bytes(2000, 1), "Logo", "Logo.png", "image/png");
    auto request = requestFor(server.url("/up"));
    request.setHTTPMethod(http::HTTPMethod::post);

    // The progress queue is held busy until the reply has been handed over and
    // the caller has let go of the request, as a loaded machine may do.
    auto progressQueue = dispatch::Queue::makeSerial("test.progress.held");
    std::promise<void> release;
    auto released = release.get_future().share();
    // The queue is serial, so this waiting block keeps back each report queued behind it. It holds
    // its own copy of the shared future.
    progressQueue->async([released] { released.wait(); });
    std::mutex mutex;
    std::vector<double> progress;
    std::optional<DataResponse> reply;
    // The returned pointer is not stored, so after this statement the test itself no longer keeps
    // the request alive.
    Client::shared()
        .upload(form, request)
        ->uploadProgress(
            [&](double f) {
                // The reports run on the held queue's thread while the main thread reads the list,
                // hence the lock here and in the check below.
                std::lock_guard lock(mutex);
                progress.push_back(f);
            },
            progressQueue)
        ->response(dispatch::Queue::main(), [&](const DataResponse& r) { reply = r; });
    ASSERT_TRUE(httptest::runMainUntil([&] { return reply.has_value(); }));
    EXPECT_FALSE(reply->error);
    // Comes only after the reply has been handed over, so the reports run at a time when nothing
    // in the test refers to the request.
    release.set_value();
    ASSERT_TRUE(httptest::runMainUntil([&] {
        std::lock_guard lock(mutex);
        return !progress.empty() && progress.back() == 1.0;
    })) << "the last report was dropped with the request";
}

TEST(MultipartFormData, NamesCannotBreakOutOfTheirHeaderField) {
    http::MultipartFormData form("B");
    form.append(http::toBytes("v"), "a\"\r\nX: y", "f\".png", "image/png\r\nX: z");
    std::string text = http::toString(form.encode());
    // In names the quote becomes %22, CR becomes %0D and LF becomes %0A, so the text stays inside
    // its quotes on one line. In the content type the line break is simply dropped, which joins
    // "image/png" and "X: z" into one value.
    EXPECT_EQ(text,
              "--B\r\nContent-Disposition: form-data; name=\"a%22%0D%0AX: y\"; filename=\"f%22.png\"\r\n"
              "Content-Type: image/pngX: z\r\n\r\nv\r\n--B--\r\n");
}

// A connection the server closes while it sits idle between requests: the
// next request (here on the same client, one after the other) goes out on a
// new connection and gets its own reply, whether the server ends with a FIN
// or resets the connection.
TEST(HttpClient, IdleConnectionsTheServerClosesAreReplacedForTheNextRequest) {
    for (const bool reset : {false, true}) {
        SCOPED_TRACE(reset ? "reset" : "closed");
        std::atomic<int> served{0};
        RawHttpServer server([&](const RecordedRequest& request, int socket) {
            const std::string body = "reply to " + request.path;
            // Offered for reuse, then dropped once the reply is out.
            RawHttpServer::sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Length: " + std::to_string(body.size()) +
                                               "\r\nConnection: keep-alive\r\n\r\n" + body);
            if (reset) {
                // Lingering switched on with a time of zero makes the close send a reset instead
                // of the normal FIN.
                linger hard{1, 0};
                setsockopt(socket, SOL_SOCKET, SO_LINGER, &hard, sizeof hard);
            }
            ++served;
        });
        // Each mode starts with a new client, so no connection from the previous mode is left to
        // be picked up.
        Client client;
        for (int i = 0; i < 6; ++i) {
            const std::string path = "/idle/" + std::to_string(i);
            auto reply = send(client, requestFor(server.url(path)));
            ASSERT_FALSE(reply.error) << path << ": " << errorCode(reply);
            ASSERT_TRUE(reply.data);
            EXPECT_EQ(http::toString(*reply.data), "reply to " + path);
            // Let the close reach the idle connection before the next request.
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        // Exactly six, so no request was carried out twice while its connection was being
        // replaced.
        EXPECT_EQ(served.load(), 6);
    }
}

// Requests started from several queues at once, each from the reply of the
// one before, while the network thread moves between its passes and its
// waits: every chain reaches its end (a start that found the thread about to
// wait and did not wake it would leave its chain hanging).
TEST(HttpClient, RequestsStartedFromRepliesOnManyQueuesAllArrive) {
    LoopbackServer server;
    server.route("/c", Route{200, {}, "c"});
    Client client;
    constexpr int chains = 6, perChain = 150;
    std::atomic<int> done{0}, failed{0};
    std::mutex mutex;
    std::condition_variable finished;
    std::vector<dispatch::QueuePtr> queues;
    // Sized up front and never resized, because a step calls its successor through this vector
    // while the other chains are using it.
    std::vector<std::function<void(int)>> steps(chains);
    for (int c = 0; c < chains; ++c) {
        queues.push_back(dispatch::Queue::makeSerial("test.chain." + std::to_string(c)));
        // The chain number is copied, since the loop variable is gone when the step runs; the
        // vectors are taken by reference and must outlive the chains.
        steps[c] = [&, c](int left) {
            client.request(requestFor(server.url("/c")))->validate()->response(queues[c], [&, c, left](const DataResponse& r) {
                // A failure is counted but the chain goes on, so that an error is not mistaken for
                // a chain that hangs.
                if (r.error || !r.data || http::toString(*r.data) != "c") ++failed;
                // The number left includes the current request: a chain started with 150 sends its
                // last one at 1 and then reports its end.
                if (left > 1) {
                    steps[c](left - 1);
                    return;
                }
                // The waiter checks the count under the same mutex, so the last chain cannot
                // finish unnoticed between that check and the start of the wait.
                std::lock_guard lock(mutex);
                ++done;
                finished.notify_all();
            });
        };
    }
    // The chains start only after both vectors are complete; starting them in the loop above would
    // let a callback read queues while it still grows.
    for (int c = 0; c < chains; ++c) queues[c]->async([&, c] { steps[c](perChain); });
    std::unique_lock lock(mutex);
    ASSERT_TRUE(finished.wait_for(lock, std::chrono::seconds(60), [&] { return done.load() == chains; }))
        << done.load() << " of " << chains << " chains ended";
    EXPECT_EQ(failed.load(), 0);
    // Six chains of 150 make 900 requests, each received once: a lost or repeated one would change
    // the sum.
    EXPECT_EQ(server.requestCount(), static_cast<std::size_t>(chains * perChain));
}
