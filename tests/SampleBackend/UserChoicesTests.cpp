// What a person chooses stays theirs and counts: each account's order of its
// leagues and of a league's competitions, in the profile reply and across a
// restart, and the extras an administrator sends with a calculation, in the
// round's results until the calculation is cancelled.
#include <gtest/gtest.h>
#include <httplib.h>

#include <cmath>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "SampleBackend/SampleBackend.hpp"
#include "support/TempDir.hpp"

namespace drovo::test {
namespace {

using nlohmann::json;
using sample::SampleBackend;

// Gives the tests static helpers that take the backend as an argument, since a test may run two in
// turn over one state file. `call` makes the request and returns the envelope, `errorId` reduces
// that to a short text, and `data` checks for success and unwraps the payload. Tests that expect a
// refusal therefore use `errorId(call(...))`, and those that need the answer use
// `data(call(...))`.
class UserChoicesTest : public ::testing::Test {
protected:
    // The envelope of a request with the session's token (and a league's).
    static json call(SampleBackend& backend, const std::string& method, const std::string& path, const json& body,
                     const std::string& token, const std::string& league = "token-7") {
        // A new client for each call, on the port of the backend passed in, so nothing carries
        // over from one backend to the next.
        httplib::Client client("127.0.0.1", backend.server().port());
        httplib::Headers with{{"app_key", SampleBackend::apiKey}, {"user_token", token}};
        // An empty league leaves the header out altogether, for requests about the account and not
        // about one league, such as the profile or the registration.
        if (!league.empty()) with.emplace("lega_token", league);
        // A null body has to become empty text here, because dumping a null json would send the
        // word `null`.
        const auto text = body.is_null() ? std::string() : body.dump();
        // GET drops the body, and any method other than GET and PUT is sent as a POST.
        auto reply = method == "GET"   ? client.Get(path, with)
                     : method == "PUT" ? client.Put(path, with, text, "application/json")
                                       : client.Post(path, with, text, "application/json");
        // Neither failure throws: no connection gives a null json and unreadable text a discarded
        // one. Neither is an object, so `errorId` turns both into "no reply".
        return reply ? json::parse(reply->body, nullptr, false) : json();
    }
    static std::string errorId(const json& envelope) {
        if (!envelope.is_object()) return "no reply";
        // Success is the empty string, so tests compare with "" to demand it. An envelope without
        // `success` counts as failed, and "?" stands for an error that carries no id.
        return envelope.value("success", false) ? "" : envelope["error_msgs"][0].value("id", "?");
    }
    static json data(const json& envelope) {
        // An EXPECT, because the fatal ASSERT macros cannot be used in a function that returns a
        // value. The caller goes on after a failure, with whatever data there was.
        EXPECT_EQ(errorId(envelope), "") << envelope.dump();
        return envelope.is_object() ? envelope.value("data", json()) : json();
    }
    // A second account, registered and confirmed as a person does.
    static std::string secondAccount(SampleBackend& backend) {
        // Both the token and the league are empty: there is no session yet.
        const auto made = call(backend, "POST", "/v1_utente/registra",
                               {{"username", "secondo"}, {"email", "secondo@example.org"}, {"password", "password2"}}, "", "");
        EXPECT_EQ(errorId(made), "") << made.dump();
        std::string code;
        // The confirmation code is taken from the outbox kept in the state. The loop does not stop
        // at a match, so the latest mail to this address wins.
        for (const auto& mail : backend.state().get(json::json_pointer("/outbox"), json::array()))
            if (mail.value("to", "") == "secondo@example.org") code = mail.value("code", "");
        EXPECT_EQ(errorId(call(backend, "POST", "/v1_utente/confermaregistrazione", {{"username", "secondo"}, {"codice", code}},
                               "", "")),
                  "");
        // The session is opened on the backend directly, once the confirmation has gone through,
        // and not by a login request.
        return backend.openSession("secondo")->userToken;
    }
    // The profile's leagues as (id, "ordine", "ordine_comp").
    struct Listed {
        int id;
        int order;
        std::string competitions;
        // Lets whole lists be compared with EXPECT_EQ, so a test checks the sequence of the
        // leagues as well as their numbers.
        bool operator==(const Listed&) const = default;
    };
    static std::vector<Listed> leagues(SampleBackend& backend, const std::string& token) {
        std::vector<Listed> out;
        // Asked without a league, since the profile lists all the leagues of the account.
        const auto profile = data(call(backend, "GET", "/v1_utente/profilo", nullptr, token, ""));
        for (const auto& league : profile["drovo"])
            out.push_back({league["id"].get<int>(), league["ordine"].get<int>(), league["ordine_comp"].get<std::string>()});
        return out;
    }

    // Being a fixture member, the directory is new for each test and outlives the backends that
    // keep their state file in it.
    TempDir dir;
};

// The inbox's categories of the account in Lega Demo.
json inboxSettingsOf(SampleBackend& backend, const std::string& token) {
    // Makes its own request because `call` is a protected member of the fixture, out of reach of a
    // free function.
    httplib::Client client("127.0.0.1", backend.server().port());
    const auto reply =
        client.Get("/v1_messaggi/config", {{"app_key", SampleBackend::apiKey}, {"user_token", token}, {"lega_token", "token-7"}});
    return reply ? json::parse(reply->body, nullptr, false).value("data", json()) : json();
}

// The keys of the account's messages in Lega Demo it has not read.
std::set<std::string> unreadOf(SampleBackend& backend, const std::string& token) {
    httplib::Client client("127.0.0.1", backend.server().port());
    const auto reply =
        client.Get("/v1_messaggi/lista", {{"app_key", SampleBackend::apiKey}, {"user_token", token}, {"lega_token", "token-7"}});
    // A set, so the tests depend on which messages are unread and not on the order of the list.
    std::set<std::string> out;
    if (!reply) return out;
    for (const auto& m : json::parse(reply->body, nullptr, false).value("data", json::array()))
        if (m["Letto"] == 0) out.insert(m["Key"].get<std::string>());
    return out;
}

// All six categories are present because a body that lacks one is refused. Only `Squadra` is off,
// which is the value the tests look for.
const json mutedTeam = {{"AdminLega", 1}, {"KX", 1}, {"SupLega", 1}, {"Squadra", 0}, {"Lega", 1}, {"Reminder", 1}};
const std::set<std::string> allMessages = {"7-msg-1", "7-msg-2", "7-msg-3"};

// Two accounts of the same league change the same three things in turn, and after each change both
// are read back, so a value shared between them would show on the other side.
TEST_F(UserChoicesTest, EachAccountOfALeagueKeepsItsOwnInboxSettingsReadMarksAndLineUpMails) {
    SampleBackend backend;
    const auto demo = backend.openSession(SampleBackend::demoUsername)->userToken;
    const auto member = backend.openSession(SampleBackend::memberUsername)->userToken;
    // The number that `leagueSetting` needs, beside the league's, to find this account's own
    // value.
    const int memberKey = sample::accounts::named(backend.state(), SampleBackend::memberUsername)["key"];

    // Starts from a complete set of categories, so that the value 2 is the only reason left for
    // the refusal.
    json outOfRange = mutedTeam;
    outOfRange["Squadra"] = 2;
    const struct {
        const char* what;
        const char* method;
        const char* path;
        json body;
        const char* id;
    } refused[] = {
        {"a category missing", "POST", "/v1_messaggi/config", {{"AdminLega", 1}}, "RQ02"},
        {"a category out of range", "POST", "/v1_messaggi/config", outOfRange, "RQ02"},
        {"an unknown message", "POST", "/v1_messaggi/Leggi", {{"key", "7-msg-9"}}, "MS01"},
        {"another league's message", "POST", "/v1_messaggi/Leggi", {{"key", "9-msg-1"}}, "MS01"},
        {"a switch neither on nor off", "POST", "/v1_lega/emailFormazioni?attiva=forse", nullptr, "RQ02"},
    };
    for (const auto& c : refused) {
        // The whole state is compared as text, so a change anywhere in it is noticed. Both
        // sessions were opened before the loop and cannot disturb the comparison.
        const auto before = backend.state().snapshot().dump();
        EXPECT_EQ(errorId(call(backend, c.method, c.path, c.body, member)), c.id) << c.what;
        EXPECT_EQ(backend.state().snapshot().dump(), before) << c.what << ": the refusal changed the state";
    }

    // The member's choices are his alone.
    data(call(backend, "POST", "/v1_messaggi/config", mutedTeam, member));
    data(call(backend, "POST", "/v1_messaggi/Leggi", {{"key", "7-msg-1"}}, member));
    // The data of this reply is the bare new value of the switch, here `false`, and not an object.
    EXPECT_EQ(data(call(backend, "POST", "/v1_lega/emailFormazioni?attiva=false", nullptr, member)), false);
    EXPECT_EQ(inboxSettingsOf(backend, member)["Squadra"], 0);
    EXPECT_EQ(inboxSettingsOf(backend, demo)["Squadra"], 1);
    EXPECT_EQ(unreadOf(backend, member), (std::set<std::string>{"7-msg-2", "7-msg-3"}));
    EXPECT_EQ(unreadOf(backend, demo), allMessages);
    // Returns -1 when league 7 has no entry, which keeps a missing league apart from a count of
    // zero.
    const auto countIn = [&](const std::string& token) {
        for (const auto& entry : data(call(backend, "GET", "/v1_messaggi/conta", nullptr, token)))
            if (entry["IdLega"] == 7) return entry["Conta"].get<int>();
        return -1;
    };
    // Three messages less the one just read leave 2 for the member, while the demo account still
    // has all 3.
    EXPECT_EQ(countIn(member), 2);
    EXPECT_EQ(countIn(demo), 3);

    // The demo's choices leave the member's as they are.
    EXPECT_EQ(data(call(backend, "POST", "/v1_lega/emailFormazioni?attiva=true", nullptr, demo)), true);
    // PUT without a key marks all the league's messages as read, where POST with a key marks one.
    data(call(backend, "PUT", "/v1_messaggi/Leggi", nullptr, demo));
    EXPECT_TRUE(unreadOf(backend, demo).empty());
    EXPECT_EQ(unreadOf(backend, member), (std::set<std::string>{"7-msg-2", "7-msg-3"}));
    // The switch is read from the state under league and account number: the demo's `true`, sent
    // later, must not have replaced the member's `false`.
    EXPECT_EQ(sample::accounts::leagueSetting(backend.state(), "lineupMails", 7, memberKey), false);
    EXPECT_EQ(sample::accounts::leagueSetting(backend.state(), "lineupMails", 7, sample::accounts::demoKey), true);
}

// Writes a state file whose settings, read marks and mail switch sit directly under the league's
// number, with no account, and then starts a backend on it. The demo account must find those
// values as its own, while the member gets the defaults.
TEST_F(UserChoicesTest, AnOlderStatesSharedInboxSettingsAndReadMarksAreTheDemoAccountsOwn) {
    const auto file = dir.path() / "state.json";
    // The stream is a temporary, destroyed at the end of this statement, so the file is flushed
    // and closed before the backend below opens it.
    std::ofstream(file) << json{
        {"revision", 4},
        {"inboxSettings", {{"7", mutedTeam}}},
        {"read", {{"7", {"7-msg-1"}}}},
        {"lineupMails",
         {{"7", false}}}}.dump();
    SampleBackend backend(SampleBackend::Options{file});
    const auto demo = backend.openSession(SampleBackend::demoUsername)->userToken;
    const auto member = backend.openSession(SampleBackend::memberUsername)->userToken;
    EXPECT_EQ(inboxSettingsOf(backend, demo)["Squadra"], 0);
    // The older file has `Squadra` at 0; the 1 here is the default of an account that has chosen
    // nothing.
    EXPECT_EQ(inboxSettingsOf(backend, member)["Squadra"], 1);
    EXPECT_EQ(unreadOf(backend, demo), (std::set<std::string>{"7-msg-2", "7-msg-3"}));
    EXPECT_EQ(unreadOf(backend, member), allMessages);
    EXPECT_EQ(sample::accounts::leagueSetting(backend.state(), "lineupMails", 7, sample::accounts::demoKey), false);

    // The demo's next mark and setting go on from the older ones.
    data(call(backend, "POST", "/v1_messaggi/Leggi", {{"key", "7-msg-2"}}, demo));
    // Built on the muted set, so the new body repeats `Squadra` at 0 and changes only `Reminder`.
    json reminders = mutedTeam;
    reminders["Reminder"] = 0;
    data(call(backend, "POST", "/v1_messaggi/config", reminders, demo));
    // `7-msg-1` was read in the older file and `7-msg-2` just now. Were the older marks lost at
    // the first new one, `7-msg-1` would be unread again.
    EXPECT_EQ(unreadOf(backend, demo), (std::set<std::string>{"7-msg-3"}));
    EXPECT_EQ(inboxSettingsOf(backend, demo)["Reminder"], 0);
    EXPECT_EQ(inboxSettingsOf(backend, demo)["Squadra"], 0);
    EXPECT_EQ(unreadOf(backend, member), allMessages);
}

// Changes the demo account's orders on one backend, then reads them on a second one started from
// the same file. The second account changes nothing and serves as the control before and after.
TEST_F(UserChoicesTest, EachAccountKeepsItsOwnOrdersOfLeaguesAndCompetitionsAcrossARestart) {
    const auto stateFile = dir.path() / "state.json";
    // The order both accounts start from: positions count from 1, and an empty text means no order
    // of competitions was chosen.
    const std::vector<Listed> seasonOrder{{7, 1, ""}, {9, 2, ""}};
    std::string otherToken;
    {
        // The inner block destroys this backend before the next one opens the same state file.
        SampleBackend backend(SampleBackend::Options{stateFile});
        const auto demo = backend.openSession(SampleBackend::demoUsername)->userToken;
        otherToken = secondAccount(backend);
        ASSERT_EQ(leagues(backend, demo), seasonOrder);

        // Lega Amici above Lega Demo: the answer lists them so, and so does the profile.
        const auto sorted = data(call(backend, "POST", "/v1_lega/ordina",
                                      json::array({{{"id", 9}, {"visibile", true}}, {{"id", 7}, {"visibile", true}}}), demo, ""));
        ASSERT_EQ(sorted["drovo"].size(), 2u);
        EXPECT_EQ(sorted["drovo"][0]["id"], 9);
        // The positions follow the sequence that was sent, numbered again from 1: league 9 gets 1
        // and league 7 gets 2.
        EXPECT_EQ(leagues(backend, demo), (std::vector<Listed>{{9, 1, ""}, {7, 2, ""}}));

        // The cup before the championship in Lega Demo: the answer and the profile carry it.
        const auto reordered = data(call(backend, "POST", "/v1_legaCompetizioni/ordina", {{"ordine", "102;101"}}, demo));
        ASSERT_EQ(reordered["drovo"].size(), 2u);
        // Lega Demo is at index 1 only because of the sort above, so this part relies on the
        // earlier one.
        EXPECT_EQ(reordered["drovo"][1]["id"], 7);
        EXPECT_EQ(reordered["drovo"][1]["ordine_comp"], "102;101");

        // What is not an order of the league's competitions changes nothing.
        for (const char* bad : {"102;999", "102;102", "102;;101", "x", "101;"})
            EXPECT_EQ(errorId(call(backend, "POST", "/v1_legaCompetizioni/ordina", {{"ordine", bad}}, demo)), "RQ03") << bad;
        EXPECT_EQ(leagues(backend, otherToken), seasonOrder) << "another account's lists are its own";
    }
    SampleBackend restarted(SampleBackend::Options{stateFile});
    const auto demo = restarted.openSession(SampleBackend::demoUsername)->userToken;
    // The competitions are still "102;101", so the refused orders sent after that one left no
    // trace in the file either.
    EXPECT_EQ(leagues(restarted, demo), (std::vector<Listed>{{9, 1, ""}, {7, 2, "102;101"}}));
    // This token was issued by the first backend, so the check also needs the second account's
    // session to survive the restart.
    EXPECT_EQ(leagues(restarted, otherToken), seasonOrder);
}

// The championship's round of the matchday before the current one, its
// first match, and the results the back-end gives for it.
class CalculationExtrasTest : public UserChoicesTest {
protected:
    // Initialising `token` uses `backend`, which works because `backend` is declared before it and
    // members are built in that order. The constructor then looks for the round to calculate.
    CalculationExtrasTest() : token(backend.openSession(SampleBackend::demoUsername)->userToken) {
        const auto& days = backend.season().league(7)->competition(101)->roundDays;
        // Rounds are numbered from 1 while the list is indexed from 0: a match at index 4 is round
        // 5. Without a match `round` stays 0, which the tests rule out first.
        for (std::size_t i = 0; i < days.size(); ++i)
            if (days[i] == sample::Season::currentDay - 1) round = static_cast<int>(i + 1);
    }
    json calculate(const json& extras) {
        json body{{"id_competizione", 101}, {"giornata_lega", round}};
        // Merges the top-level keys of the extras into the body, so each test names only what it
        // adds.
        body.update(extras);
        return call(backend, "POST", "/v1_legaCalcolo/calcola", body, token);
    }
    json cancel() {
        // The round to cancel goes in the query, and the POST has no body.
        return call(backend, "POST", "/v1_legaCalcolo/annulla?id_competizione=101&giornata_lega=" + std::to_string(round),
                    nullptr, token);
    }
    // The round's first match as the match detail reads it.
    json firstMatch() {
        const auto live = data(call(
            backend, "GET", "/v2_legaFormazioni/formazioniLive?id_comp=101&giornata=" + std::to_string(round), nullptr, token));
        // Null when the round has no match, so that the tests can stop at `is_object()` before
        // indexing into it.
        return live["formazioni"].empty() ? json() : live["formazioni"][0];
    }
    // A team's fantasy points over the season, as the league's table gives them.
    double seasonPoints(int team) {
        const auto profile = data(call(backend, "GET", "/v1_lega/profilo", nullptr, token));
        for (const auto& c : profile["lega"]["competizioni"])
            if (c["id"] == 101)
                for (const auto& row : c["squadre"])
                    if (row["id"] == team) return row["s_p"].get<double>();
        // A comparison with NaN fails, so a team missing from the table cannot pass an EXPECT_NEAR
        // by accident.
        return NAN;
    }

    // Must stay above `token`, whose initialiser opens a session on it.
    SampleBackend backend;
    std::string token;
    int round = 0;
};

// Takes the round's totals and the season's points as a baseline, then calculates with extras,
// cancels, calculates without, and sends bad extras. Each step is measured against that baseline,
// so the order of the steps matters.
TEST_F(CalculationExtrasTest, BonusAndMalusCountInTheRoundsResultsUntilTheCalculationIsCancelled) {
    ASSERT_GT(round, 0);
    const auto before = firstMatch();
    ASSERT_TRUE(before.is_object());
    const int home = before["sq"][0]["id"], away = before["sq"][1]["id"];
    // Copied out as numbers before any calculation, as the later checks need the values from
    // before the extras.
    const double homeTotal = before["sq"][0]["t"], awayTotal = before["sq"][1]["t"];
    const double homeSeason = seasonPoints(home), awaySeason = seasonPoints(away);
    EXPECT_EQ(before["sq"][0]["ap"][0], 0.0);

    // One bonus and one malus, so that both signs are covered: a home total of 70 would become 73,
    // and an away total of 70 would become 67.5.
    ASSERT_EQ(errorId(calculate({{"altriBonus", json::array({{{"id", home}, {"bonus", 3}}, {{"id", away}, {"bonus", -2.5}}})},
                                 {"squadreSeiUfficio", json::array()}})),
              "");
    auto match = firstMatch();
    // The tolerance lets a difference of 0.05 from rounding pass, far below the extras being
    // tested.
    EXPECT_NEAR(match["sq"][0]["t"].get<double>(), homeTotal + 3, 0.051);
    EXPECT_NEAR(match["sq"][1]["t"].get<double>(), awayTotal - 2.5, 0.051);
    // The administrator's entry of the other points, the first of the ten kinds.
    ASSERT_EQ(match["sq"][0]["ap"].size(), 10u);
    // Compared exactly, since 3 and -2.5 have exact binary values and the entry is given back as
    // it was sent.
    EXPECT_EQ(match["sq"][0]["ap"][0], 3.0);
    EXPECT_EQ(match["sq"][1]["ap"][0], -2.5);
    EXPECT_NEAR(seasonPoints(home), homeSeason + 3, 0.051);
    EXPECT_NEAR(seasonPoints(away), awaySeason - 2.5, 0.051);
    // Kept with the round's calculation, under its number.
    const auto kept = backend.state().get(json::json_pointer("/calculationExtras/7/101"));
    // The path goes by league and then competition, 7 and 101, and the round is a text key inside
    // that object.
    ASSERT_TRUE(kept.is_object()) << kept.dump();
    EXPECT_TRUE(kept.contains(std::to_string(round))) << kept.dump();

    // A cancelled calculation takes its extras with it, and a new one without any adds none.
    ASSERT_EQ(errorId(cancel()), "");
    ASSERT_EQ(errorId(calculate({{"altriBonus", json::array()}, {"squadreSeiUfficio", json::array()}})), "");
    match = firstMatch();
    // Back to the first total and not 3 above it: the earlier bonus is neither kept nor counted
    // again.
    EXPECT_NEAR(match["sq"][0]["t"].get<double>(), homeTotal, 0.051);
    EXPECT_EQ(match["sq"][0]["ap"][0], 0.0);
    EXPECT_NEAR(seasonPoints(home), homeSeason, 0.051);

    // What names no team of the league, or is no number, is refused and changes nothing.
    for (const auto& bad : {json{{"altriBonus", json::array({{{"id", 999}, {"bonus", 1}}})}},
                            json{{"altriBonus", json::array({{{"id", home}, {"bonus", "3"}}})}},
                            json{{"squadreSeiUfficio", json::array({"x"})}}, json{{"squadreSeiUfficio", 5}}})
        EXPECT_NE(errorId(calculate(bad)), "") << bad.dump();
    // The last valid calculation had no extras, so the total must still be the baseline after the
    // refused ones.
    EXPECT_NEAR(firstMatch()["sq"][0]["t"].get<double>(), homeTotal, 0.051);
}

// Picks a club that surely has a player in the match, calculates with that club's default grade,
// and checks its players and the team total. A cancellation and a plain calculation must then
// bring the old grade back.
TEST_F(CalculationExtrasTest, TheDefaultGradeGivesEveryPlayerOfTheClubsASix) {
    ASSERT_GT(round, 0);
    // The club of the home team's first starter.
    const auto before = firstMatch();
    ASSERT_TRUE(before.is_object());
    // A reference into `before`, which is never reassigned, so it stays valid through the later
    // calculations.
    const auto& starter = before["sq"][0]["pl"][0];
    const int club = starter["id_s"];
    ASSERT_EQ(errorId(calculate({{"altriBonus", json::array()}, {"squadreSeiUfficio", json::array({club})}})), "");
    // Counts the players checked, so that the test cannot pass with a loop that met none of the
    // club.
    int changed = 0;
    bool substituted = false;
    double starters = 0;
    const auto after = firstMatch();
    // Goes through the whole list, bench included, because the default grade applies to the club's
    // players wherever they are listed.
    for (std::size_t i = 0; i < after["sq"][0]["pl"].size(); ++i) {
        const auto& player = after["sq"][0]["pl"][i];
        if (player["id_s"] == club) {
            EXPECT_EQ(player["vt"], 6.0) << player.dump();
            // The final grade is 6 as well as the plain one, so nothing is added to or taken from
            // a default grade.
            EXPECT_EQ(player["fv"], 6.0) << player.dump();
            ++changed;
        }
        // The first eleven entries are the starters, and only they are summed.
        if (i < 11) starters += player["fv"].get<double>();
        // A non-empty `s` on any player marks a substitution, after which the starters' sum need
        // not be the team's total.
        substituted = substituted || player["s"] != "";
    }
    ASSERT_GT(changed, 0);
    // Without a substitution, the total is the starters' grades, the sixes among them.
    if (!substituted) {
        // No bonus was sent with this calculation, so the total has no other points to account
        // for.
        EXPECT_NEAR(after["sq"][0]["t"].get<double>(), starters, 0.051);
    }
    ASSERT_EQ(errorId(cancel()), "");
    ASSERT_EQ(errorId(calculate({{"altriBonus", json::array()}, {"squadreSeiUfficio", json::array()}})), "");
    // Compares the same starter's grade with the one read at the start, which shows that the six
    // went away with the cancelled calculation.
    EXPECT_EQ(firstMatch()["sq"][0]["pl"][0]["vt"], before["sq"][0]["pl"][0]["vt"]);
}

} // namespace
} // namespace drovo::test
