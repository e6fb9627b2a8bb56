// Multipart uploads of a service against the loopback server: the form's
// parts as they arrive, progress on the queue the upload gave, and the one
// result through the service's response handling.
#include <gtest/gtest.h>

#include "Core/Network/NetworkUpload.hpp"
#include "NetworkTestSupport.hpp"
#include "Platform/Http/URLError.hpp"
#include "support/RawHttpServer.hpp"

using namespace drovo;
using namespace drovo::test;

namespace {

struct LogoDescription {
    std::string forma;
    std::vector<std::string> colori;
    // Sets the JSON keys and their order. The payload test compares the whole text, so swapping
    // the two entries would break it.
    static constexpr auto fields() {
        using namespace fnd::json;
        return std::tuple{required("forma", &LogoDescription::forma), required("colori", &LogoDescription::colori)};
    }
};

struct LogoService : DrovoService<LogoService, ResponseWrapper<std::string>> {
    std::string path() const { return "v3_legaSquadra/logo"; }
    // An address that is set replaces the usual one, whatever it holds. Without one, the base
    // class builds it.
    std::string url() const { return urlText ? *urlText : DrovoService::url(); }
    http::HTTPMethod method() const { return http::HTTPMethod::post; }
    // With no body the upload carries no payload part. The using line below keeps the base class's
    // other members of this name visible, which this declaration would otherwise hide.
    std::optional<LogoDescription> request() const { return body; }
    using DrovoService::request;

    std::optional<std::string> urlText;
    std::optional<LogoDescription> body;
};

struct ReceivedPart {
    std::string disposition;
    std::string contentType; // empty when the part has none
    std::string data;
};

// Splits a multipart body by the boundary of its content type.
std::vector<ReceivedPart> parseForm(const RecordedRequest& request) {
    const std::string prefix = "multipart/form-data; boundary=";
    auto type = request.header("Content-Type");
    // rfind with position 0 tests for a prefix. The expectation records a mismatch and lets the
    // function go on, so the next line has to return by itself; a fatal assertion cannot be used
    // in a function that returns a value.
    EXPECT_EQ(type.rfind(prefix, 0), 0u) << type;
    if (type.rfind(prefix, 0) != 0) return {};
    const std::string delimiter = "--" + type.substr(prefix.size());
    const std::string& body = request.body;
    std::vector<ReceivedPart> parts;
    EXPECT_EQ(body.rfind(delimiter + "\r\n", 0), 0u);
    // Steps over the first delimiter and its line break. With the boundary "X" the delimiter is
    // "--X", 3 characters, so the first header starts at 5.
    std::size_t at = delimiter.size() + 2;
    while (true) {
        auto headersEnd = body.find("\r\n\r\n", at);
        // The line break before a delimiter belongs to the delimiter and not to the data.
        // Searching for both together keeps file bytes such as a line break and two hyphens from
        // ending a part, unless the boundary follows them.
        auto next = body.find("\r\n" + delimiter, at);
        // A blank line found after the next delimiter belongs to a later part, so this part has no
        // end to its headers.
        if (headersEnd == std::string::npos || next == std::string::npos || headersEnd > next) {
            ADD_FAILURE() << "malformed part at " << at;
            return parts;
        }
        ReceivedPart part;
        std::string headers = body.substr(at, headersEnd - at);
        std::size_t line = 0;
        // The last header has no line break of its own, so the end of the text stands in for it.
        // For "A: 1\r\nB: 2", 10 characters long, the lines start at 0 and 6; then line becomes 12
        // and the loop ends.
        while (line <= headers.size()) {
            auto end = headers.find("\r\n", line);
            if (end == std::string::npos) end = headers.size();
            auto field = headers.substr(line, end - line);
            // 21 is the length of "Content-Disposition: " and 14 that of "Content-Type: ", so what
            // stays is the bare value.
            if (field.rfind("Content-Disposition: ", 0) == 0) part.disposition = field.substr(21);
            if (field.rfind("Content-Type: ", 0) == 0) part.contentType = field.substr(14);
            line = end + 2;
        }
        // The data starts after the 4 characters of the blank line. With headersEnd at 40 and next
        // at 50 it starts at 44 and is 6 bytes long.
        part.data = body.substr(headersEnd + 4, next - headersEnd - 4);
        parts.push_back(std::move(part));
        at = next + 2 + delimiter.size();
        // Two hyphens after a delimiter close the form. The position is at most the end of the
        // body, since the whole delimiter was just found before it, so compare cannot throw here.
        if (body.compare(at, 4, "--\r\n") == 0) {
            EXPECT_EQ(at + 4, body.size()) << "nothing after the closing delimiter";
            return parts;
        }
        EXPECT_EQ(body.compare(at, 2, "\r\n"), 0);
        at += 2;
    }
}

// Copies by range and not as a C string, so zero bytes stay in and binary parts can be compared in
// full.
std::string text(const fnd::Data& data) { return std::string(data.begin(), data.end()); }

class UploadTest : public NetworkTest {
protected:
    // Results are kept in a list so that a second completion would be seen. The flags gather over
    // all calls: the two that start true fall at the first call on a wrong queue, and the last
    // rises if a result comes before upload() has returned. With no progress report
    // progressOnItsQueue stays true, so a test must also check that progress is not empty.
    struct Outcome {
        std::vector<fnd::Result<ResponseWrapper<std::string>>> results;
        std::vector<double> progress;
        bool progressOnItsQueue = true;
        bool resultOnCompletionQueue = true;
        bool resultWithinTheCall = false;
    };

    // untilSent: also wait for the last progress report (1.0), which may come
    // after the result on a loaded machine.
    Outcome upload(const LogoService& service, const std::vector<NetworkFormData>& parts, bool untilSent = false) {
        Outcome outcome;
        // A serial queue of its own runs the reports one after another and lets each report check
        // that it is on this queue and no other.
        auto progressQueue = dispatch::Queue::makeSerial("test.upload.progress");
        auto completionQueue = dispatch::Queue::main();
        bool returned = false;
        NetworkUpload::upload(
            service, parts, dispatch::Queue::global(dispatch::QoS::utility), completionQueue, progressQueue,
            [&, progressQueue](double fraction) {
                outcome.progressOnItsQueue = outcome.progressOnItsQueue && progressQueue->isCurrent();
                outcome.progress.push_back(fraction);
            },
            [&](fnd::Result<ResponseWrapper<std::string>> result) {
                // While the upload call is still running, returned is false, so a completion made
                // inside it sets the flag for good.
                outcome.resultWithinTheCall = outcome.resultWithinTheCall || !returned;
                outcome.resultOnCompletionQueue = outcome.resultOnCompletionQueue && completionQueue->isCurrent();
                outcome.results.push_back(std::move(result));
            });
        returned = true;
        // Waiting for 1.0 is left to the caller, because an upload that sends nothing makes no
        // progress report and would keep the wait from being met.
        EXPECT_TRUE(pumpUntil([&] {
            return !outcome.results.empty() && (!untilSent || (!outcome.progress.empty() && outcome.progress.back() == 1.0));
        }));
        // Late progress reports and a second result, if any, would show up now.
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        // Work queued during the sleep runs here, before the outcome is returned and the locals
        // the callbacks refer to are gone.
        dispatch::TestMode::runUntilIdle();
        return outcome;
    }

    // The route has the same path as LogoService, and has to be set before the upload starts.
    void answer(int status, const std::string& body) {
        server.route("/v3_legaSquadra/logo", Route(status, {}, body, "application/json"));
    }
    // A bare server keeps the form exactly as it came over the wire; the main
    // back-end's host points at it.
    RawHttpServer& answerRaw(const std::string& body) {
        // The handler holds its own copy of the body, since it runs after this call has returned.
        raw = std::make_unique<RawHttpServer>([body](const RecordedRequest&, int socket) {
            RawHttpServer::sendAll(socket, "HTTP/1.1 200 OK\r\nContent-Type: application/json\r\nContent-Length: " +
                                               std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body);
        });
        // The port is known once the server exists, so the hosts are set after it and before a
        // service builds its address.
        setHosts(raw->url("/"), raw->url("/ms/"));
        return *raw;
    }

    // Owned by the fixture, so the reference from answerRaw() stays valid through the test, until
    // another call replaces the server.
    std::unique_ptr<RawHttpServer> raw;
};

const std::string logoReply = R"({"data":"logo_77.png","success":true,"update":true,"state":5})";

// The step 31 is odd, so each run of 256 bytes holds every byte value once, zero and line breaks
// included. With seed 7 the bytes start 7, 38, 69; at index 8 comes 255, and at index 9 the sum
// 286 wraps to 30.
fnd::Data bytes(std::size_t size, std::uint8_t seed) {
    fnd::Data data(size);
    for (std::size_t i = 0; i < size; ++i) data[i] = static_cast<std::uint8_t>((i * 31 + seed) & 0xff);
    return data;
}

} // namespace

TEST_F(UploadTest, FilePartsAndPayloadArriveAsSent) {
    // Both logins have to be stored before the upload, since the request's token headers are
    // checked against them below.
    UserSessionManager::shared().setToken("user-secret");
    storeLogin("league-secret", "jwt-secret");
    auto& wire = answerRaw(logoReply);
    LogoService service;
    service.body = LogoDescription{"03", {"#FF0000", "#00FF00", "#0000FF"}};
    // Bytes that look like the form's own syntax must pass untouched.
    auto tricky = fnd::Data{'\r', '\n', '-', '-', 0, 0xff, '\r', '\n'};
    std::vector<NetworkFormData> parts{{bytes(700'000, 7), "Logo", "Logo.png", "image/png"},
                                       {tricky, "Extra", "extra.bin", "application/octet-stream"}};

    // Waits for the full progress too, because the last report is checked to be 1.0.
    auto outcome = upload(service, parts, true);

    ASSERT_EQ(outcome.results.size(), 1u) << "the completion runs once";
    EXPECT_FALSE(outcome.resultWithinTheCall);
    EXPECT_TRUE(outcome.resultOnCompletionQueue);
    ASSERT_TRUE(outcome.results[0].isSuccess()) << outcome.results[0].error().domain();
    EXPECT_EQ(outcome.results[0].value().data, std::optional<std::string>("logo_77.png"));

    ASSERT_EQ(wire.requests().size(), 1u);
    auto seen = wire.requests()[0];
    EXPECT_EQ(seen.method, "POST");
    EXPECT_EQ(seen.path, "/v3_legaSquadra/logo");
    EXPECT_EQ(seen.header("app_key"), testAppKey);
    EXPECT_EQ(seen.header("user_token"), "user-secret");
    EXPECT_EQ(seen.header("lega_token"), "league-secret");
    auto received = parseForm(seen);
    // The file parts come in the order they were given, and the payload follows them.
    ASSERT_EQ(received.size(), 3u);
    EXPECT_EQ(received[0].disposition, R"(form-data; name="Logo"; filename="Logo.png")");
    EXPECT_EQ(received[0].contentType, "image/png");
    // Compared as a plain condition, so a mismatch does not print 700,000 bytes of binary data.
    EXPECT_TRUE(received[0].data == text(parts[0].data)) << "file bytes changed on the way";
    EXPECT_EQ(received[1].disposition, R"(form-data; name="Extra"; filename="extra.bin")");
    EXPECT_EQ(received[1].contentType, "application/octet-stream");
    EXPECT_TRUE(received[1].data == text(tricky));
    EXPECT_EQ(received[2].disposition, R"(form-data; name="payload")");
    EXPECT_EQ(received[2].contentType, "");
    EXPECT_EQ(received[2].data, R"({"forma":"03","colori":["#FF0000","#00FF00","#0000FF"]})");

    ASSERT_FALSE(outcome.progress.empty());
    EXPECT_TRUE(outcome.progressOnItsQueue) << "progress runs on the queue the upload gave";
    EXPECT_DOUBLE_EQ(outcome.progress.back(), 1.0);
    // Reports may repeat a value but must not go back, and each lies between 0 and 1.
    for (std::size_t i = 0; i < outcome.progress.size(); ++i) {
        EXPECT_GE(outcome.progress[i], 0.0);
        EXPECT_LE(outcome.progress[i], 1.0);
        if (i > 0) {
            EXPECT_GE(outcome.progress[i], outcome.progress[i - 1]);
        }
    }
}

TEST_F(UploadTest, WithoutABodyOnlyTheFilePartsAreSent) {
    auto& wire = answerRaw(logoReply);
    auto png = bytes(2'000, 1);
    // A default LogoService has no body, which is what leaves the payload out.
    auto outcome = upload(LogoService{}, {{png, "Logo", "Logo.png", "image/png"}}, true);
    ASSERT_EQ(outcome.results.size(), 1u);
    EXPECT_TRUE(outcome.results[0].isSuccess());
    ASSERT_EQ(wire.requests().size(), 1u);
    auto received = parseForm(wire.requests()[0]);
    ASSERT_EQ(received.size(), 1u) << "no payload part";
    EXPECT_EQ(received[0].disposition, R"(form-data; name="Logo"; filename="Logo.png")");
    EXPECT_TRUE(received[0].data == text(png));
    ASSERT_FALSE(outcome.progress.empty());
    EXPECT_DOUBLE_EQ(outcome.progress.back(), 1.0);
}

TEST_F(UploadTest, FailuresReachTheCompletionOnceAndAreRecorded) {
    // Without a url the service uses its usual address. The domain is the one the error must
    // carry, and sent tells whether a request may reach the server.
    struct Case {
        const char* name;
        std::optional<std::string> url;
        int status;
        std::string body;
        std::string domain;
        bool sent;
    };
    // The last two rows fail although the status is 200: one by its envelope, whose message
    // becomes the error's domain, the other because its body cannot be parsed.
    const Case cases[] = {
        {"no usable address", std::string(), 200, logoReply, "URL not valid: ", false},
        {"server error status", std::nullopt, 500, logoReply, http::validationErrorDomain, true},
        {"envelope with a message", std::nullopt, 200,
         R"({"success":false,"error_msgs":[{"id":"LG01","descrizione":"Logo troppo grande"}]})", "Logo troppo grande", true},
        {"not JSON", std::nullopt, 200, "<html>", "NSCocoaErrorDomain", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Errors recorded by an earlier case would add to this one's count, so they are cleared.
        // The server's request count runs on instead, and the difference is taken: from 2 to 3
        // means one request.
        crash->clear();
        auto before = server.requestCount();
        answer(c.status, c.body);
        LogoService service;
        service.urlText = c.url;
        service.body = LogoDescription{"01", {}};
        auto outcome = upload(service, {{bytes(64, 3), "Logo", "Logo.png", "image/png"}});
        ASSERT_EQ(outcome.results.size(), 1u);
        EXPECT_FALSE(outcome.resultWithinTheCall);
        EXPECT_TRUE(outcome.resultOnCompletionQueue);
        ASSERT_TRUE(outcome.results[0].isFailure());
        EXPECT_EQ(outcome.results[0].error().domain(), c.domain);
        EXPECT_EQ(crash->errors().size(), 1u) << "recorded once";
        EXPECT_EQ(server.requestCount() - before, c.sent ? 1u : 0u);
        if (!c.sent) {
            // No request was made, so this 404 is set on the client's side and is not a status the
            // server sent.
            EXPECT_EQ(outcome.results[0].error().code(), 404);
            EXPECT_TRUE(outcome.progress.empty()) << "nothing was sent";
        }
    }
}
