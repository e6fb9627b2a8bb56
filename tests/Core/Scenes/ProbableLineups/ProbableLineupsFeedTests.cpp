// The probable line-ups file through its request: typed matches, the optional
// news, every other key required, an empty list as a failure, no header of
// the main back-end.
#include <gtest/gtest.h>

#include "Core/Network/Services/Players/LineupFeedServices.hpp"
#include "Core/Network/Services/Players/Unavailable.hpp"
#include "Core/Scenes/ProbableLineups/ProbableLineupsTestSupport.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/JsonCoding.hpp"

namespace drovo::test {
namespace {

// Sends the real line-ups request to the loopback server and checks what comes out of decoding. A
// test sets the feed's body with answerFeed() and then calls fetch(), which subscribes, pumps
// until a result arrives and hands it back, success or failure. One test follows a full answer
// field by field and looks at the request that was sent; the next breaks the answer in one place
// at a time. The last needs no fixture, as it decodes and encodes a single record in memory.
class ProbableLineupsFeedTest : public ProbableLineupsTest {
protected:
    // The result arrives on the main queue, which the test itself occupies, so it has to be pumped
    // until the value is there. The callback writes to a local by reference, and the subscription
    // is therefore disposed before the return. Callers check the optional before they read the
    // result.
    std::optional<fnd::Result<std::vector<ProbableLineups>>> fetch() {
        ProbableLineupsService service;
        // The day becomes the file's name in the path: 12 asks for /probable/12.json.
        service.day = 12;
        std::optional<fnd::Result<std::vector<ProbableLineups>>> out;
        auto subscription =
            service.requestResultObservable(dispatch::Queue::global(dispatch::QoS::utility), dispatch::Queue::main())
                .subscribe([&](const fnd::Result<std::vector<ProbableLineups>>& value) { out = value; });
        pumpUntil([&] { return out.has_value(); });
        subscription.dispose();
        return out;
    }
};

TEST_F(ProbableLineupsFeedTest, MatchesDecodeWithTheirTeamsAndOptionalNews) {
    // The lists use different player ids, 7 to 13, so a list decoded into the wrong field would be
    // noticed.
    TeamJson home{.id = 5,
                  .comment = "<b>ok</b>",
                  .formation = "433",
                  .starters = players({{7, 90}}),
                  .bench = players({{8, 10}}),
                  .doubts = R"([{"p":[{"id":7,"p":60},{"id":9,"p":40}],"d":"Ballottaggio"}])",
                  .banned = details({{10, "Rosso"}}),
                  .warned = details({{11, ""}}),
                  .inDoubt = details({{12, "x"}}),
                  .unavailable = details({{13, "y"}})};
    // The three matches cover the news as an object, as null and as an absent key. The unknown key
    // "extra" has to be ignored and must not fail the match.
    answerFeed("[" + match(1, 1000, home, TeamJson{.id = 6}, R"({"d":0,"t":"<p>news</p>","extra":1})") + "," +
               match(2, 2000, TeamJson{}, TeamJson{}, "null") + "," + match(3, 3000, TeamJson{}, TeamJson{}) + "]");
    auto result = fetch();
    ASSERT_TRUE(result && result->isSuccess()) << (result ? result->error().domain() : "no value");
    const auto& matches = result->value();
    ASSERT_EQ(matches.size(), 3u);
    EXPECT_EQ(matches[0].matchDate, 1000);
    // This number does not fit in 32 bits, so it also shows that the field is decoded at full
    // width.
    EXPECT_EQ(matches[0].lastUpdated, 1700000000000);
    EXPECT_EQ(matches[0].homeTeam.formation, "433");
    EXPECT_EQ(matches[0].homeTeam.starters, (std::vector<ProbableLineupsPlayer>{{7, 90}}));
    // at(0) throws on an empty list, so a lost doubt fails the test instead of reading past the
    // end.
    EXPECT_EQ(matches[0].homeTeam.doubts.at(0).players, (std::vector<ProbableLineupsDoubtPlayers>{{7, 60}, {9, 40}}));
    EXPECT_EQ(matches[0].homeTeam.warned, (std::vector<ProbableLineupsPlayerDetails>{{11, ""}}));
    ASSERT_TRUE(matches[0].news);
    EXPECT_EQ(matches[0].news->description, "<p>news</p>");
    EXPECT_FALSE(matches[1].news) << "null is no news";
    EXPECT_FALSE(matches[2].news) << "an absent key is no news";
    auto sent = server.requests();
    // The number of requests is asserted before sent[0] is read, and it also shows that one fetch
    // sends one request.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].path, "/probable/12.json");
    for (const char* name : {"app_key", "user_token", "lega_token"}) EXPECT_FALSE(sent[0].hasHeader(name)) << name;
}

TEST_F(ProbableLineupsFeedTest, AMissingKeyAnywhereOrAnEmptyListFailsTheWholeFile) {
    struct Case {
        const char* name;
        std::string body;
        std::string domain;
    };
    std::string noBanned = TeamJson{}.json();
    // The text cut out, comma included, is 7 characters long, which leaves valid JSON without the
    // key. This relies on a default team writing an empty "s" list after another key; if the text
    // were not found, replace() would throw.
    noBanned.replace(noBanned.find(",\"s\":[]"), 7, "");
    // An empty domain means that any error will do. The first three bodies break one key or type
    // inside a single match, the last is well formed but has no matches.
    const std::vector<Case> cases{
        {"news without its text", "[" + match(1, 0, TeamJson{}, TeamJson{}, R"({"d":0})") + "]", ""},
        {"a team without its banned list",
         "[" + std::string(R"({"id":1,"g":12,"s":0,"l":0,"r":"","h":)") + noBanned + ",\"a\":" + TeamJson{}.json() + "}]", ""},
        {"a percentage as text", "[" + match(1, 0, TeamJson{.starters = R"([{"id":7,"p":"90"}])"}, TeamJson{}) + "]", ""},
        {"an empty list", "[]", "Errore nella ricezione dei dati"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The answer is replaced before the fetch, so each case gets its own body.
        answerFeed(c.body);
        auto result = fetch();
        ASSERT_TRUE(result);
        EXPECT_FALSE(result->isSuccess());
        if (!c.domain.empty()) {
            EXPECT_EQ(result->error().domain(), c.domain);
            // The empty list is turned into an error of its own with code 404, although the body
            // itself was readable.
            EXPECT_EQ(result->error().code(), 404);
        }
    }
}

TEST(ProbableLineupsUnavailableRecord, FourRequiredKeysAWholeNumberIdAndTheTablesOrder) {
    // The same text is the input here and the expected output at the end, so its keys have to
    // stand in the order the encoder writes.
    const std::string full = R"({"id":7,"name":"Rossi","shortText":"Dubbio","text":"In dubbio"})";
    auto decoded = fnd::json::decode<Unavailable>(full);
    ASSERT_TRUE(decoded.isSuccess());
    EXPECT_EQ(decoded.value(), (Unavailable{7, "Rossi", "Dubbio", "In dubbio"}));
    // The first four bodies leave out id, name, shortText and text in turn; the fifth has all four
    // keys but an id of 7.5, which must not be rounded.
    for (const char* body :
         {R"({"name":"Rossi","shortText":"Dubbio","text":"In dubbio"})", R"({"id":7,"shortText":"Dubbio","text":"In dubbio"})",
          R"({"id":7,"name":"Rossi","text":"In dubbio"})", R"({"id":7,"name":"Rossi","shortText":"Dubbio"})",
          R"({"id":7.5,"name":"Rossi","shortText":"Dubbio","text":"In dubbio"})"}) {
        SCOPED_TRACE(body);
        EXPECT_FALSE(fnd::json::decode<Unavailable>(body).isSuccess());
    }
    auto encoded = fnd::json::encode(decoded.value());
    ASSERT_TRUE(encoded.isSuccess());
    // The whole string is compared, so an added space or a changed order of keys would fail as
    // well.
    EXPECT_EQ(encoded.value(), full) << "the four keys in the table's order";
}

} // namespace
} // namespace drovo::test
