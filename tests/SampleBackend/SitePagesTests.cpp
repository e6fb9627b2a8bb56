// The league's site pages the application opens in its web view.
#include <gtest/gtest.h>
#include <httplib.h>
#include <nlohmann/json.hpp>

#include <string>

#include "SampleBackend/SampleBackend.hpp"
#include "SampleBackend/Season.hpp"
#include "SampleBackend/State.hpp"

namespace drovo::test {
namespace {

using sample::SampleBackend;

// Stands for a session of the demo user, opened for the request.
constexpr const char* demoSession = "<demo session>";

// Sends one GET for the page `code`. With the default `user` each call opens a new session for the
// demo user; another value, the empty string included, goes out unchanged as the user token. The
// result is empty when no reply came, so callers assert on it before reading the status or body.
httplib::Result getPage(SampleBackend& backend, const std::string& code, const std::string& user = demoSession,
                        const std::string& league = "token-7") {
    httplib::Client client("127.0.0.1", backend.server().port());
    // The comparison is by content, so the placeholder text itself never reaches the server as a
    // token.
    const auto token = user == demoSession ? backend.openSession(SampleBackend::demoUsername)->userToken : user;
    httplib::Headers headers{{"app_key", SampleBackend::apiKey}, {"user_token", token}, {"lega_token", league}};
    // The code is appended without escaping, which lets a caller add parameters: "5&id=12" is sent
    // as s=5 and id=12.
    return client.Get("/sito/v1_utente/login?s=" + code, headers);
}

// Runs through a table of page codes with the demo user's session in league 7, then asks for one
// code outside the table.
TEST(SitePages, EachPageCodeTheApplicationOpensShowsWhatItIsAbout) {
    SampleBackend backend;
    const auto& league = *backend.season().league(7);
    struct Case {
        std::string code;
        std::vector<std::string> shows;
    };
    // Names, ids and credits are read from the season, so these rows follow the sample data; the
    // Italian headings and labels are literal and must match the pages' wording.
    const std::vector<Case> cases = {
        {"1",
         {"<title>Regolamento</title>", "Bonus e malus", "Gol segnato", "+3", "Ammonizione", "-0,5", "Modificatori",
          "25 giocatori", "Formazione", league.name}},
        {"18", {"<title>Divisioni</title>", "Divisione A", league.teams.front().name, league.teams.back().name}},
        {"2", {"Partecipanti", league.teams.front().owner}},
        {"3", {"Competizioni", league.competitions.front().name}},
        {"5&id=" + std::to_string(league.competitions.front().id), {"Modifica competizione", "<form method=\"post\"", "Salva"}},
        {"6", {"Calendario"}},
        {"7", {"Giornata"}},
        {"4", {"Mercati", "JavaScript"}},
        {"8", {"Rose"}},
        {"9", {"Formazioni", "JavaScript"}},
        {"10", {"Crediti", std::to_string(league.credits)}},
        {"11", {"Punti extra", "<form method=\"post\"", "Assegna"}},
        {"14", {"Movimenti di mercato"}},
        {"17", {"Albo d'oro"}},
    };
    for (const auto& c : cases) {
        auto reply = getPage(backend, c.code);
        // The assertion ends the test here, since the lines below dereference the reply.
        ASSERT_TRUE(reply) << c.code;
        EXPECT_EQ(reply->status, 200) << c.code;
        EXPECT_NE(reply->get_header_value("Content-Type").find("text/html"), std::string::npos) << c.code;
        EXPECT_NE(reply->body.find("<style>"), std::string::npos) << c.code;
        // Each text may stand anywhere in the body; neither order nor position is checked.
        for (const auto& text : c.shows) EXPECT_NE(reply->body.find(text), std::string::npos) << c.code << ": " << text;
    }
    // The session and league are the same valid ones as above, so the 404 can only be due to the
    // code.
    auto unknown = getPage(backend, "99");
    ASSERT_TRUE(unknown);
    EXPECT_EQ(unknown->status, 404);
}

// A team its coach renamed shows by its new name on the pages that list it.
TEST(SitePages, ARenamedTeamShowsByItsNewName) {
    SampleBackend backend;
    const auto& league = *backend.season().league(7);
    const auto& team = league.teams.front();
    // The new name is written to the state document under the team's id as a string key, and
    // `operator[]` creates the entries missing on the way. `team` refers to the season's own data,
    // and its `name` is used below as the old name.
    backend.state().change([&](nlohmann::json& doc) { doc["teams"][std::to_string(team.id)]["name"] = "Nuovo Nome FC"; });
    // The elements of a braced list in a range-for must share one type, hence the explicit
    // std::string around the plain codes.
    for (const std::string& code :
         {"5&id=" + std::to_string(league.competitions.front().id), std::string("18"), std::string("3")}) {
        auto reply = getPage(backend, code);
        ASSERT_TRUE(reply) << code;
        EXPECT_NE(reply->body.find("Nuovo Nome FC"), std::string::npos) << code;
        // The old name is looked for between ">" and "<", so only an element whose whole text is
        // that name counts; a longer text containing it does not.
        EXPECT_EQ(reply->body.find(">" + team.name + "<"), std::string::npos) << code;
    }
}

// The league token is a valid one in each case, so the user token alone decides the outcome. Page
// 18 is asked for because it lists the team names when the session is good, which gives their
// absence here a meaning.
TEST(SitePages, AWrongSessionGetsTheLoginPageAndNoneOfTheLeaguesData) {
    SampleBackend backend;
    const auto& league = *backend.season().league(7);
    struct Case {
        const char* name;
        std::string user;
        std::string league;
    };
    const Case cases[] = {{"no session", "", "token-7"},
                          {"another session", "forged", "token-7"},
                          {"the old constant token", "demo-token", "token-7"}};
    for (const auto& c : cases) {
        auto reply = getPage(backend, "18", c.user, c.league);
        ASSERT_TRUE(reply) << c.name;
        EXPECT_NE(reply->body.find("<title>Accedi</title>"), std::string::npos) << c.name;
        EXPECT_EQ(reply->body.find(league.teams.front().name), std::string::npos) << c.name;
        EXPECT_EQ(reply->body.find(league.name), std::string::npos) << c.name;
    }
}

// A signed-in account sees the pages of its own leagues only: a token of a
// league it does not play, or one that names no league, is refused with none
// of that league's data and no form, and the refusal changes nothing.
TEST(SitePages, ASessionIsShownOnlyTheLeaguesItPlays) {
    SampleBackend backend;
    // Both sessions are opened once and reused by the cases, so the accounts differ only by these
    // tokens.
    const std::string demo = backend.openSession(SampleBackend::demoUsername)->userToken;
    const std::string member = backend.openSession(SampleBackend::memberUsername)->userToken;
    const auto& demoLeague = *backend.season().league(7);
    const auto& friends = *backend.season().league(9);
    ASSERT_EQ(friends.token, "token-9");
    const auto& created = backend.createLeague("Lega del Circolo", false, 500, "Circolo FC", false);
    struct Case {
        const char* name;
        std::string user, league;
        // Null marks a case that must be refused; otherwise the league whose name the page must
        // show.
        const sample::League* shown;
    };
    const Case cases[] = {
        {"the member in his league", member, "token-7", &demoLeague},
        {"the administrator in a league he plays", demo, "token-9", &friends},
        {"the administrator in a league he created", demo, created.token, &created},
        {"the member with a league he does not play", member, "token-9", nullptr},
        {"the member with a made-up token", member, "token-999", nullptr},
        {"the administrator with a made-up token", demo, "nope", nullptr},
    };
    for (const auto& c : cases) {
        // Page 11 carries a form when it is granted, so the check for no form on a refusal has
        // something to catch.
        for (const std::string code : {"2", "11", "17"}) {
            // Taken just before the request. As the cases pass explicit tokens, getPage opens no
            // session between the two snapshots, and a difference would come from the request
            // itself.
            const auto before = backend.state().snapshot();
            auto reply = getPage(backend, code, c.user, c.league);
            ASSERT_TRUE(reply) << c.name << " " << code;
            if (c.shown) {
                EXPECT_EQ(reply->status, 200) << c.name << " " << code;
                EXPECT_NE(reply->body.find(c.shown->name), std::string::npos) << c.name << " " << code;
                continue;
            }
            EXPECT_EQ(reply->status, 403) << c.name << " " << code;
            EXPECT_NE(reply->body.find("<title>Lega non disponibile</title>"), std::string::npos) << c.name << " " << code;
            // Both leagues are checked on each refusal, so a member's own league must not show
            // either when his token names another.
            for (const auto* league : {&demoLeague, &friends}) {
                EXPECT_EQ(reply->body.find(league->name), std::string::npos) << c.name << " " << code;
                EXPECT_EQ(reply->body.find(league->teams.back().name), std::string::npos) << c.name << " " << code;
            }
            EXPECT_EQ(reply->body.find("<form"), std::string::npos) << c.name << " " << code;
            EXPECT_TRUE(backend.state().snapshot() == before) << c.name << " " << code;
        }
    }
}

// The pages the news' and the videos' links open: each names its own
// article or video, with no session needed; an unknown one is not found.
TEST(SitePages, ANewsOrVideoLinkOpensItsOwnPage) {
    SampleBackend backend;
    // A bare client instead of getPage, so that no key, session or league header is sent.
    httplib::Client client("127.0.0.1", backend.server().port());
    // The day before the current one gives the ids: were currentDay 10, the day would be 9, the
    // video 1009 and the article 3009.
    const auto lastDay = std::to_string(sample::Season::currentDay - 1);
    const auto lastVideo = std::to_string(1000 + sample::Season::currentDay - 1);
    struct Case {
        std::string address;
        int status;
        std::vector<std::string> shows;
    };
    // The unknown ids, 2999 and 77, lie below the bases 3000 and 1000 that the day is added to.
    // "Durata 3:2" is a prefix, so 3:20 and 3:29 both match.
    const std::vector<Case> cases = {
        {"/news/" + std::to_string(3000 + sample::Season::currentDay - 1) + ".html",
         200,
         {": la partita della " + lastDay + "ª giornata", "Giornata " + lastDay}},
        {"/news/2999.html", 404, {"Pagina non trovata"}},
        // The player's picture before it starts, its day and its length.
        {"/video/player?" + lastVideo,
         200,
         {"<img src=\"" + backend.base() + "/img/video/" + lastVideo + ".png\"", "Giornata " + lastDay, "Durata 3:2"}},
        {"/video/player?77", 404, {"Pagina non trovata"}},
    };
    for (const auto& c : cases) {
        auto reply = client.Get(c.address);
        ASSERT_TRUE(reply) << c.address;
        EXPECT_EQ(reply->status, c.status) << c.address;
        // Checked for the 404 rows too: a missing page is still answered as HTML.
        EXPECT_NE(reply->get_header_value("Content-Type").find("text/html"), std::string::npos) << c.address;
        for (const auto& text : c.shows) EXPECT_NE(reply->body.find(text), std::string::npos) << c.address << ": " << text;
    }
}

} // namespace
} // namespace drovo::test
