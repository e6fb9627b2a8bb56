// Answers that follow what was done: the open league's free seat is no one's
// team until the user creates it there, the site's hall of fame names a cup
// winner only once its final is calculated, the activity log dates a post at
// its own time, the showcase's ages narrow the leagues, and the probable
// line-ups give each player his own chance of playing; and the plain member's
// account plays its own team of Lega Demo, not as its administrator, beside a
// league of two divisions.
#include <gtest/gtest.h>
#include <httplib.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "SampleBackend/Replies.hpp"
#include "SampleBackend/SampleBackend.hpp"

namespace drovo::test {
namespace {

using nlohmann::json;
using sample::SampleBackend;

class KeptAnswersTest : public ::testing::Test {
protected:
    struct Reply {
        int status = 0;
        std::string body;
        json parsed;
    };

    httplib::Headers headers(const std::string& league = "token-7", std::int64_t clock = 0) {
        if (token.empty()) token = backend.openSession(SampleBackend::demoUsername)->userToken;
        return headersOf(token, league, clock);
    }
    httplib::Headers memberHeaders(const std::string& league = "token-7") {
        if (memberToken.empty()) memberToken = backend.openSession(SampleBackend::memberUsername)->userToken;
        return headersOf(memberToken, league, 0);
    }
    static httplib::Headers headersOf(const std::string& token, const std::string& league, std::int64_t clock) {
        httplib::Headers out{{"app_key", SampleBackend::apiKey}, {"user_token", token}};
        if (!league.empty()) out.emplace("lega_token", league);
        if (clock) out.emplace("Drovo-Clock", std::to_string(clock));
        return out;
    }
    Reply send(const std::string& method, const std::string& target, const json& body = nullptr,
               const httplib::Headers& with = {}) {
        httplib::Client client("127.0.0.1", backend.server().port());
        const auto all = with.empty() ? headers() : with;
        auto result = method == "GET"   ? client.Get(target, all)
                      : method == "PUT" ? client.Put(target, all, body.is_null() ? "" : body.dump(), "application/json")
                                        : client.Post(target, all, body.is_null() ? "" : body.dump(), "application/json");
        Reply reply;
        if (!result) return reply;
        reply.status = result->status;
        reply.body = result->body;
        reply.parsed = json::parse(result->body, nullptr, false);
        return reply;
    }
    json data(const Reply& reply) {
        EXPECT_TRUE(reply.parsed.is_object() && reply.parsed.value("success", false)) << reply.body.substr(0, 400);
        return reply.parsed.is_object() ? reply.parsed.value("data", json()) : json();
    }
    json teamOf(const json& teams, int id) {
        for (const auto& team : teams)
            if (team.value("id", 0) == id) return team;
        ADD_FAILURE() << "no team " << id;
        return json::object();
    }

    SampleBackend backend;
    std::string token, memberToken;
};

TEST_F(KeptAnswersTest, TheOpenLeaguesSeatIsNoOnesTeamUntilTheUserCreatesItThere) {
    const auto& season = backend.season();
    const auto& open = *season.league(11);
    const auto& demo = *season.league(7);
    // The free seat: no name, coach or player, and nobody's copy of another league's team.
    const auto& seat = *open.team(open.userTeamId);
    EXPECT_TRUE(seat.name.empty());
    EXPECT_TRUE(seat.coaches.empty());
    EXPECT_TRUE(seat.roster.empty());
    EXPECT_EQ(seat.userId, 0);
    for (std::size_t t = 1; t < open.teams.size(); ++t)
        EXPECT_NE(open.teams[t].roster, demo.teams[t].roster) << open.teams[t].name << " drafts its own players";

    data(send("POST", "/v3_lega/UnisciLegaCodice", {{"codice", "APERTA0011"}}, headers("")));
    const auto profile = data(send("GET", "/v1_utente/profilo", nullptr, headers("")));
    bool listed = false;
    for (const auto& league : profile["drovo"])
        if (league.value("id", 0) == 11) {
            listed = true;
            EXPECT_EQ(league["id_squadra"], open.userTeamId);
        }
    EXPECT_TRUE(listed) << profile.dump();

    // Entered, the seat is the user's, but not a team yet: the user its coach,
    // the legal note not accepted, no name and no player.
    auto mine = teamOf(data(send("GET", "/v1_lega/squadre", nullptr, headers("token-11"))), open.userTeamId);
    EXPECT_EQ(mine["n"], "");
    EXPECT_EQ(mine["cal"], "");
    ASSERT_EQ(mine["all"].size(), 1u) << mine.dump();
    EXPECT_EQ(mine["all"][0]["id"], sample::Season::demoUserId);
    EXPECT_EQ(mine["all"][0]["t"], 0);
    EXPECT_EQ(mine["all"][0]["nl"], false);
    // No shirt, and in the league's table no place and no results, until the team is made.
    EXPECT_EQ(mine["m"], "");
    EXPECT_EQ(mine["ms"], "");
    auto seatRow = [&] {
        const auto answer = data(send("GET", "/v1_lega/profilo", nullptr, headers("token-11")));
        const auto& league = answer.contains("lega") ? answer["lega"] : answer;
        for (const auto& competition : league["competizioni"])
            for (const auto& row : competition["squadre"])
                if (row.value("id", 0) == open.userTeamId) return row;
        ADD_FAILURE() << "the seat is not in the table";
        return json::object();
    };
    auto row0 = seatRow();
    for (const char* figure : {"pos", "g", "p", "v", "n", "pr", "s_p"})
        EXPECT_EQ(row0[figure], 0) << figure << " " << row0.dump();
    // Its past is the empty seat's, not Demo FC's.
    const auto table = season.standings(open.competitions.front());
    const auto row = std::find_if(table.begin(), table.end(), [&](const auto& s) { return s.teamId == open.userTeamId; });
    ASSERT_NE(row, table.end());
    EXPECT_EQ(row->fantasyPoints, 0);

    // Created: the user's name and coach, the legal note accepted.
    data(
        send("PUT", "/v1_lega/anagrafica",
             {{"tipo", 0}, {"squadra", "Nuova Squadra"}, {"nome", "Mario"}, {"cognome", "Rossi"}, {"allenatore", "Mister Rossi"}},
             headers("token-11")));
    mine = teamOf(data(send("GET", "/v1_lega/squadre", nullptr, headers("token-11"))), open.userTeamId);
    EXPECT_EQ(mine["n"], "Nuova Squadra");
    EXPECT_EQ(mine["idu"], sample::Season::demoUserId);
    EXPECT_EQ(mine["nu"], "Mister Rossi");
    EXPECT_NE(mine["m"], "");
    // A team made now has played nothing yet: still no place and no results.
    const auto made = seatRow();
    for (const char* figure : {"pos", "g", "p", "v", "n", "pr", "s_p"})
        EXPECT_EQ(made[figure], 0) << figure << " " << made.dump();
    ASSERT_EQ(mine["all"].size(), 1u) << mine.dump();
    EXPECT_EQ(mine["all"][0]["id"], sample::Season::demoUserId);
    EXPECT_EQ(mine["all"][0]["t"], 0);
    EXPECT_EQ(mine["all"][0]["nl"], true);

    // The demo's own team, created again, keeps its coaches: the user is one already.
    const auto before = teamOf(data(send("GET", "/v1_lega/squadre")), demo.userTeamId)["all"];
    data(send("PUT", "/v1_lega/anagrafica",
              {{"tipo", 0}, {"squadra", "Demo FC"}, {"nome", "Mario"}, {"cognome", "Rossi"}, {"allenatore", "Altro"}}));
    EXPECT_EQ(teamOf(data(send("GET", "/v1_lega/squadre")), demo.userTeamId)["all"], before);
}

// The team made for the open league's free seat has no past: in the rounds
// calculated before it the seat rested, and so did the team it would have met,
// so the
// table, the calendar and the team's own row agree that it played nothing, and
// the other teams' tables add up to their calendars. Its first matchday
// counts once calculated. What is refused changes nothing.
TEST_F(KeptAnswersTest, ANewTeamOfTheFreeSeatHasNoPastUntilItsFirstMatchdayIsCalculated) {
    const auto& season = backend.season();
    const auto& open = *season.league(11);
    const int seat = open.userTeamId;
    data(send("POST", "/v3_lega/UnisciLegaCodice", {{"codice", "APERTA0011"}}, headers("")));
    const json team{{"tipo", 0}, {"squadra", "Nuova Squadra"}, {"nome", "Mario"}, {"cognome", "Rossi"}, {"allenatore", "Mister"}};
    {
        auto unnamed = team;
        unnamed["squadra"] = "";
        const auto before = backend.state().snapshot().dump();
        const auto refused = send("PUT", "/v1_lega/anagrafica", unnamed, headers("token-11"));
        EXPECT_FALSE(refused.parsed.value("success", true)) << refused.body;
        EXPECT_EQ(backend.state().snapshot().dump(), before) << "a refused team changed the state";
    }
    const auto& championship = open.competitions.front();
    const auto id = std::to_string(championship.id);
    // The stamp of the competitions' records, which the program compares with the copy it keeps.
    auto stamps = [&] {
        std::map<int, json> out;
        const auto answer = data(send("GET", "/v1_lega/profilo", nullptr, headers("token-11")));
        for (const auto& c : answer["lega"]["competizioni"]) out[c["id"].get<int>()] = c["state"];
        return out;
    };
    const auto before = stamps();
    data(send("PUT", "/v1_lega/anagrafica", team, headers("token-11")));
    const auto after = stamps();
    ASSERT_EQ(after.size(), open.competitions.size());
    for (const auto& [competition, stamp] : after)
        EXPECT_NE(stamp, before.at(competition)) << "the calendar with the new team is asked for again: " << competition;
    auto table = [&](std::int64_t clock = 0) {
        const auto answer = data(send("GET", "/v1_lega/profilo", nullptr, headers("token-11", clock)));
        for (const auto& c : answer["lega"]["competizioni"])
            if (c["id"] == championship.id) return c["squadre"];
        return json::array();
    };
    auto calendar = [&](std::int64_t clock = 0) {
        return data(send("GET", "/v2_legaCompetizioni/completa?id=" + id, nullptr, headers("token-11", clock)))["cale"]["cinc"];
    };
    // Per team: the matches with a result and the points they gave, as the calendar shows them.
    struct Tally {
        int played = 0, points = 0;
    };
    auto tallies = [](const json& days) {
        std::map<int, Tally> out;
        for (const auto& day : days)
            for (const auto& m : day["inc"]) {
                if (m["res"] == "") continue;
                out[m["ida"]].played++, out[m["idb"]].played++;
                out[m["ida"]].points += m["pca"].get<int>(), out[m["idb"]].points += m["pcb"].get<int>();
            }
        return out;
    };
    struct Moment {
        const char* what;
        std::int64_t clock;
        bool calculate;
        int seatPlayed;
    } moments[] = {
        {"made during the current matchday", 0, false, 0},
        {"its first matchday calculated", season.dayEnd(sample::Season::currentDay) + 60000, true, 1},
    };
    for (const auto& moment : moments) {
        SCOPED_TRACE(moment.what);
        if (moment.calculate) {
            const auto before = backend.state().snapshot().dump();
            const auto early =
                send("POST", "/v1_legaCalcolo/calcola", {{"id_competizione", championship.id}, {"giornata_lega", 20}},
                     headers("token-11", season.dayStart(sample::Season::currentDay)));
            EXPECT_FALSE(early.parsed.value("success", true)) << "not before its matches end";
            EXPECT_EQ(backend.state().snapshot().dump(), before);
            data(send("POST", "/v1_legaCalcolo/calcola", {{"id_competizione", championship.id}, {"giornata_lega", 20}},
                      headers("token-11", moment.clock)));
        }
        const auto rows = table(moment.clock);
        const auto days = calendar(moment.clock);
        const auto shown = tallies(days);
        ASSERT_EQ(rows.size(), 8u) << rows.dump();
        std::set<int> places;
        for (const auto& row : rows) {
            const int team = row["id"];
            const auto& tally = shown.count(team) ? shown.at(team) : Tally{};
            EXPECT_EQ(row["g"], tally.played) << row.dump();
            EXPECT_EQ(row["p"], tally.points) << row.dump();
            if (team != seat) places.insert(row["pos"].get<int>());
        }
        const auto& seatRow = rows.back();
        ASSERT_EQ(seatRow["id"], seat) << "the team without a past stands last\n" << rows.dump();
        EXPECT_EQ(seatRow["g"], moment.seatPlayed);
        EXPECT_EQ(seatRow["pos"], moment.seatPlayed ? 8 : 0) << "a place only once it has played";
        EXPECT_EQ(places, (std::set<int>{1, 2, 3, 4, 5, 6, 7})) << rows.dump();
        // The matchdays before its team: the seat rested, and so did the team it would have met,
        // without a result; the other three matches were played.
        for (const auto& day : days) {
            if (day["ga"].get<int>() >= sample::Season::currentDay) continue;
            int rests = 0, played = 0;
            bool seatRested = false;
            for (const auto& m : day["inc"]) {
                const bool rest = m["idb"] == -1;
                EXPECT_EQ(m["ra"], rest) << m.dump();
                EXPECT_EQ(m["rb"], false) << m.dump();
                if (rest) {
                    ++rests;
                    seatRested = seatRested || m["ida"] == seat;
                    EXPECT_EQ(m["res"], "") << m.dump();
                } else {
                    played += m["res"] != "";
                    EXPECT_NE(m["ida"], seat) << m.dump();
                    EXPECT_NE(m["idb"], seat) << m.dump();
                }
            }
            EXPECT_EQ(rests, 2) << day["ga"];
            EXPECT_EQ(played, 3) << day["ga"];
            EXPECT_TRUE(seatRested) << day["ga"];
        }
    }
}

TEST_F(KeptAnswersTest, TheHallOfFamePageNamesTheCupWinnerOnlyOnceItsFinalIsCalculated) {
    const auto& league = *backend.season().league(7);
    const auto& cup = league.competitions.at(1);
    ASSERT_EQ(cup.type, 2);
    const auto winner = sample::calculatedCompetition(backend.season(), backend.state(), league, cup).winner;
    ASSERT_NE(winner, 0);
    const auto winnerName = league.team(winner)->name;
    const auto page = [&] { return send("GET", "/sito/v1_utente/login?s=17").body; };
    EXPECT_NE(page().find(cup.name + ": " + winnerName), std::string::npos) << page();

    const auto finalRound = static_cast<std::int64_t>(cup.roundDays.size());
    data(send("POST", "/v1_legaCalcolo/annulla", {{"id_competizione", cup.id}, {"giornata_lega", finalRound}}));
    EXPECT_NE(page().find(cup.name + ": in corso"), std::string::npos) << page();
    EXPECT_EQ(page().find(winnerName), std::string::npos) << "no winner before the final counts";

    data(send("POST", "/v1_legaCalcolo/calcola", {{"id_competizione", cup.id}, {"giornata_lega", finalRound}}));
    EXPECT_NE(page().find(cup.name + ": " + winnerName), std::string::npos) << page();
}

TEST_F(KeptAnswersTest, TheActivityLogDatesAPostAtTheTimeItWasMade) {
    struct Case {
        const char* at;
        const char* day;
        const char* hour;
    };
    // 2027-01-02 07:42:10 UTC and 2027-01-02 23:05:00 UTC.
    const Case cases[] = {{"1798875730000", "2027-01-02", "07:42"}, {"1798931100000", "2027-01-02", "23:05"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.at);
        const std::string title = std::string("Post delle ") + c.hour;
        data(send("POST", "/v1_legaComunicazioni/inserisci", {{"titolo", title}, {"testo", "Testo"}},
                  headers("token-7", std::stoll(c.at))));
        const auto log = data(send("GET", "/v1_legadiario/lista"));
        bool found = false;
        for (const auto& entry : log)
            if (entry.value("m", "") == "Comunicazione pubblicata: " + title) {
                found = true;
                EXPECT_EQ(entry["dy"], c.day);
                EXPECT_EQ(entry["o"], c.hour);
            }
        EXPECT_TRUE(found) << log.dump();
    }
}

TEST_F(KeptAnswersTest, TheShowcasesAgesKeepTheLeaguesWhoseAgesReachIntoThem) {
    auto names = [&](const json& filter) {
        std::vector<std::string> out;
        const auto page = data(send("POST", "/v3_lega/drovopubbliche?page=1&limit=10", filter, headers("")));
        for (const auto& league : page["drovo"]) out.push_back(league.value("n", ""));
        return out;
    };
    const std::vector<std::string> all{"Lega Aperta", "Lega Aperta del Lunedì", "Velandra Milano", "Torneo del Golfo",
                                       "Fanta Torino"};
    struct Case {
        json ages;
        std::vector<std::string> found;
    };
    const Case cases[] = {
        {json::array({16, 99}), all},
        {json::array({16, 24}), {"Lega Aperta", "Torneo del Golfo"}},
        {json::array({60, 99}), {"Lega Aperta", "Fanta Torino"}},
        {json::array({36, 39}), {"Lega Aperta", "Lega Aperta del Lunedì", "Velandra Milano"}},
        {json::array({71, 99}), {"Fanta Torino"}},
    };
    for (const auto& c : cases) EXPECT_EQ(names({{"eta", c.ages}}), c.found) << c.ages.dump();
    // Ages that do not read filter nothing out.
    EXPECT_EQ(names({{"eta", "giovani"}}), all);
}

TEST_F(KeptAnswersTest, TheProbableLineupsGiveEachPlayerHisOwnChance) {
    const auto& season = backend.season();
    const int day = sample::Season::currentDay;
    const auto probable = send("GET", "/data/probabili-" + std::to_string(day) + ".json", nullptr, headers("")).parsed;
    ASSERT_TRUE(probable.is_array() && !probable.empty());
    std::set<int> chances;
    int players = 0;
    for (const auto& match : probable)
        for (const char* side : {"h", "a"})
            for (const char* list : {"t", "p"})
                for (const auto& entry : match[side][list]) {
                    const auto* player = season.player(entry["id"].get<int>());
                    ASSERT_TRUE(player);
                    EXPECT_EQ(entry["p"], sample::playingChance(*player, day)) << player->name;
                    chances.insert(entry["p"].get<int>());
                    ++players;
                }
    EXPECT_EQ(players, static_cast<int>(season.players().size()));
    EXPECT_GT(chances.size(), 4u) << "not two figures for everyone";
}

TEST_F(KeptAnswersTest, ThePlainMemberPlaysItsOwnTeamOfLegaDemoAndIsNotItsAdministrator) {
    const auto& demo = *backend.season().league(7);
    // The member's login: its own user and team, in Lega Demo only.
    httplib::Client client("127.0.0.1", backend.server().port());
    auto login = client.Post("/v1_utente/login", {{"app_key", SampleBackend::apiKey}},
                             json{{"username", "membro"}, {"password", "membro1234"}}.dump(), "application/json");
    ASSERT_TRUE(login);
    const auto profile = data({login->status, login->body, json::parse(login->body, nullptr, false)});
    EXPECT_EQ(profile["utente"]["id"], sample::Season::memberUserId);
    EXPECT_EQ(profile["utente"]["username"], "membro");
    ASSERT_EQ(profile["drovo"].size(), 1u) << profile.dump();
    EXPECT_EQ(profile["drovo"][0]["id"], 7);
    EXPECT_EQ(profile["drovo"][0]["id_squadra"], sample::Season::memberTeamId);
    const auto& seat = *demo.team(sample::Season::memberTeamId);
    EXPECT_EQ(seat.userId, sample::Season::memberUserId);
    EXPECT_EQ(seat.owner, "membro");

    // Not an administrator of the league; no way into a league it is not in.
    const auto league = data(send("GET", "/v1_lega/profilo", nullptr, memberHeaders()))["lega"];
    for (const auto& admin : league["admins"]) EXPECT_NE(admin["id"], sample::Season::memberUserId);
    EXPECT_EQ(send("GET", "/v1_lega/squadre", nullptr, memberHeaders("token-9")).parsed["error_msgs"][0]["id"], "LA22");

    // Each account changes its own team, and one's login keeps the other's session.
    data(send("POST", "/v1_legasquadra/nome", {{"nome_squadra", "Sporting Martedì"}}, memberHeaders()));
    const auto teams = data(send("GET", "/v1_lega/squadre"));
    EXPECT_EQ(teamOf(teams, sample::Season::memberTeamId)["n"], "Sporting Martedì");
    EXPECT_EQ(teamOf(teams, demo.userTeamId)["n"], demo.teams.front().name);
    EXPECT_EQ(data(send("GET", "/v1_utente/profilo", nullptr, headers("")))["utente"]["id"], sample::Season::demoUserId);

    // Another team's line-up is the administrator's to set, not the member's.
    const auto refused = send("POST", "/v1_legaFormazioni/salvaAdmin",
                              {{"id_comp", 101},
                               {"id_squadra", demo.userTeamId},
                               {"giornata_lega", sample::Season::currentDay},
                               {"modulo", "433"},
                               {"titolari", json::array()},
                               {"panchinari", json::array()}},
                              memberHeaders());
    EXPECT_EQ(refused.parsed["error_msgs"][0]["id"], "FO03") << refused.body;
}

TEST_F(KeptAnswersTest, TheFriendsLeaguePlaysInTwoDivisions) {
    const auto teams = data(send("GET", "/v1_lega/squadre", nullptr, headers("token-9")));
    std::map<std::string, int> divisions;
    for (const auto& team : teams) ++divisions[team.value("d", "")];
    EXPECT_EQ(divisions, (std::map<std::string, int>{{"A", 4}, {"B", 4}}));
    const auto page = send("GET", "/sito/v1_utente/login?s=18", nullptr, headers("token-9")).body;
    EXPECT_NE(page.find("Divisione A"), std::string::npos) << page;
    EXPECT_NE(page.find("Divisione B"), std::string::npos) << page;
    // Lega Demo keeps its one division.
    EXPECT_NE(send("GET", "/sito/v1_utente/login?s=18").body.find("La lega ha una sola divisione"), std::string::npos);
}

} // namespace
} // namespace drovo::test
