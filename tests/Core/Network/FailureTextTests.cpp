// What a person reads when a request fails: the toast's text and the error's
// description are the platform's words for the kind of failure, in Italian,
// never a domain or a type name; the detail stays in the log line.
#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Helper/Text/ErrorDescription.hpp"
#include "Core/Network/ReplyTextLimit.hpp"
#include "NetworkTestSupport.hpp"
#include "Platform/Http/Client.hpp"
#include "Platform/Http/URLError.hpp"

namespace drovo::test {
namespace {

using Route = test::Route;

// Words a person must never read in a failure's text.
const char* const technicalWords[] = {"NSCocoaErrorDomain",
                                      "HttpResponseValidation",
                                      "Domain",
                                      "URL not valid",
                                      "The data couldn",
                                      "couldn\u2019t",
                                      "Expected",
                                      "key",
                                      "Error"};

std::string technicalWordIn(const std::string& text) {
    for (const char* word : technicalWords)
        if (text.find(word) != std::string::npos) return word;
    return "";
}

class FailureTextTest : public NetworkTest {};

TEST_F(FailureTextTest, EachKindOfFailureReadsInItalian) {
    struct Case {
        const char* name;
        int status;
        std::string body;
        std::string text;
        const char* detail; // what the log line still tells, or nullptr
    };
    const Case cases[] = {
        {"a required field missing", 200, R"({"success":true,"update":true,"data":{}})",
         "Impossibile leggere i dati perch\u00e9 mancano.", "data.name"},
        {"a field of the wrong type", 200, R"({"success":true,"update":true,"data":{"name":5}})",
         "Impossibile leggere i dati perch\u00e9 non sono nel formato corretto.", "data.name"},
        {"a body that is not JSON", 200, "<html>oops</html>",
         "Impossibile leggere i dati perch\u00e9 non sono nel formato corretto.", "syntax error"},
        {"an HTTP error status", 503, R"({"success":false})",
         "Il server non ha potuto rispondere alla richiesta: riprova pi\u00f9 tardi.", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("/v1_squadre/squadra", Route(c.status, {}, c.body, "application/json"));
        auto result = run(TeamService());
        ASSERT_TRUE(result && result->isFailure());
        const auto& error = result->error();
        EXPECT_EQ(errorToastText(error), c.text);
        EXPECT_EQ(error.localizedDescription(), c.text);
        EXPECT_EQ(technicalWordIn(errorToastText(error)), "");
        if (c.detail) {
            EXPECT_NE(errorDescription(error).find(c.detail), std::string::npos) << errorDescription(error);
        }
    }
}

TEST_F(FailureTextTest, ATransportFailureReadsAsThePlatformsWords) {
    const auto port = server.port();
    server.stop();
    setHosts("http://127.0.0.1:" + std::to_string(port) + "/", std::nullopt);
    auto result = run(TeamService());
    ASSERT_TRUE(result && result->isFailure());
    EXPECT_EQ(result->error().domain(), fnd::Error::urlErrorDomain);
    EXPECT_EQ(errorToastText(result->error()), "Impossibile connettersi al server.");
    EXPECT_EQ(technicalWordIn(errorToastText(result->error())), "");
}

TEST_F(FailureTextTest, ACancelledRequestReadsAsCancelled) {
    Route slow(200, {}, "{}", "application/json");
    slow.delaySeconds = 0.4;
    server.route("/slow", slow);
    std::optional<fnd::Error> failure;
    std::atomic<bool> done = false;
    auto request = http::Client::shared().request(http::URLRequest(*fnd::URL::fromString(server.url("/slow"))));
    request->validate()->response(dispatch::Queue::global(dispatch::QoS::utility), [&](const http::DataResponse& reply) {
        failure = reply.error;
        done = true;
    });
    request->cancel();
    ASSERT_TRUE(pumpUntil([&] { return done.load(); }));
    ASSERT_TRUE(failure);
    EXPECT_TRUE(http::URLError::is(*failure, http::URLError::cancelled));
    EXPECT_EQ(errorToastText(*failure), "Operazione annullata.");
}

TEST_F(FailureTextTest, AServersRefusalStillShowsItsMessage) {
    server.route(
        "/v1_squadre/squadra",
        Route(200, {}, R"({"success":false,"error_msgs":[{"id":"LA22","descrizione":"Lega non trovata"}]})", "application/json"));
    auto result = run(TeamService());
    ASSERT_TRUE(result && result->isFailure());
    EXPECT_EQ(errorToastText(result->error()), "Lega non trovata");
}

// A text longer than any a reply carries (a name of pages and pages) makes
// the reply unreadable, wherever it stands; up to the limit it reads.
TEST_F(FailureTextTest, AReplyWithAnAbsurdlyLongTextIsRefusedAsUnreadable) {
    const auto named = [](const std::string& name, const std::string& around) {
        return R"({"success":true,"update":true,"data":{"name":")" + name + R"(")" + around + "}}";
    };
    const std::string atLimit(maxReplyTextBytes, 'x');
    struct Case {
        const char* what;
        std::string body;
        bool reads;
    } cases[] = {{"a name at the limit", named(atLimit, ""), true},
                 {"escapes count as written", named(std::string(maxReplyTextBytes / 2, '\\'), ""), true},
                 {"a name one byte over", named(atLimit + "x", ""), false},
                 {"an over-long text of a key nobody reads", named("Demo", R"(,"note":")" + atLimit + "y\""), false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        server.route("/v1_squadre/squadra", Route(200, {}, c.body, "application/json"));
        auto result = run(TeamService());
        ASSERT_TRUE(result);
        if (c.reads) {
            EXPECT_TRUE(result->isSuccess()) << errorDescription(result->error());
            continue;
        }
        ASSERT_TRUE(result->isFailure());
        EXPECT_EQ(result->error().code(), 4864);
        EXPECT_EQ(errorToastText(result->error()), "Impossibile leggere i dati perch\u00e9 non sono nel formato corretto.");
    }
    EXPECT_EQ(longestJsonText(R"({"a":"\"quoted\"","bb":1})"), 10u);
    EXPECT_EQ(longestJsonText("[1, 2, 3]"), 0u);
    // Escapes: a quote after an odd run of backslashes stays inside the text.
    const std::vector<std::pair<std::string, std::size_t>> texts{
        {R"(["a\\"])", 3u},          // "a\\" is a, then two backslashes: closed
        {R"(["a\\\"b"])", 6u},       // three backslashes then a quote: escaped, the text goes on
        {R"(["abc)", 3u},            // never closed: to the end
        {R"(["abc\"])", 6u},         // its closing quote escaped: to the end
        {R"(["", "\\", "xy"])", 2u}, // empty, two backslashes, two letters
        {"[\"\\\\\"]", 2u},          // backslashes right after the opening quote belong to the text
        {"[1]\"", 0u},               // a quote as the last byte
        {"", 0u},
        {R"({"k":"v", "longer key": "\u00e9\"x"})", 10u},
    };
    for (const auto& [text, longest] : texts) EXPECT_EQ(longestJsonText(text), longest) << text;
}

// The length of the longest text as written: an escaped quote belongs to its
// text, a quote after an even run of backslashes closes it, and a text never
// closed runs to the end.
TEST(LongestJsonText, MeasuresEachTextAsWritten) {
    struct Case {
        std::string text;
        std::size_t longest;
    } cases[] = {
        {"", 0},
        {"[1, 2, 3]", 0},
        {R"({"a":"\"quoted\"","bb":1})", 10},
        {R"(["\"","x"])", 2},        // an escaped quote right after the opening one
        {R"(["\\","abc"])", 3},      // an escaped backslash, then the quote closes
        {R"(["\\\"x","ab"])", 5},    // a backslash pair, an escaped quote, x
        {R"(["ab\\\\","abcd"])", 6}, // two escaped backslashes, then the quote closes
        {R"([1,"")", 0},             // an empty text
        {R"([1,")", 0},              // a text opened at the very end
        {R"([1,"abcdef)", 6},        // never closed: to the end
        {R"(["ab\"cdef)", 8},        // an escaped quote, never closed
        {R"({"k":"v"} "tail)", 4},
        {"\"" + std::string(70000, 'n') + "\"", 70000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text.substr(0, 40));
        EXPECT_EQ(longestJsonText(c.text), c.longest);
    }
    // Quotes and backslashes at every place in a stretch of the reply: an escaped
    // quote inside a text, then an escaped backslash right before the closing quote.
    for (std::size_t before = 0; before < 20; ++before)
        for (std::size_t inside = 0; inside < 20; ++inside) {
            const std::string escapedQuote = std::string(inside, 'a') + "\\\"b";
            const std::string escapedBackslash = std::string(inside, 'c') + "\\\\";
            const std::string text = std::string(before, ' ') + "[\"" + escapedQuote + "\",\"" + escapedBackslash + "\"]";
            SCOPED_TRACE(text);
            EXPECT_EQ(longestJsonText(text), inside + 3);
        }
}

} // namespace
} // namespace drovo::test
