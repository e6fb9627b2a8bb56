// The "v1_legaFormazioni/" records and endpoints against the loopback server:
// the line-up load and its strict player records, both save endpoints, the
// matchday and status lists, the simulation, and the save's league matchday.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "Core/Scenes/SetLineup/Admin/SetLineupAdminStatusService.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupUncalculatedDaysService.hpp"
#include "Core/Scenes/SetLineup/Services/CurrentFormation.hpp"
#include "Core/Scenes/SetLineup/Services/FormationInfo.hpp"
#include "Core/Scenes/SetLineup/Services/SaveFormationService.hpp"
#include "Core/Scenes/SetLineup/Services/ViewFormationService.hpp"
#include "Core/Scenes/SetLineup/SetLineupTestSupport.hpp"
#include "Core/Scenes/Shared/Players/PlayerPictureURL.hpp"
#include "Core/Scenes/Shared/Projections/VelandraSimulatorService.hpp"

namespace drovo::test {
namespace {

// A complete, valid player record. The other tests derive their broken or varied records from it
// by replacing exact pieces of this text, so a change in spacing, key order or values here has to
// be repeated in their patterns.
const std::string lineupPlayerJson =
    R"({"id":123,"n":"Rossi","r":"Dc;E","i":3,"it":80,"s":"Inter","id_s":5,"st":1,"mv":6.25,"mfv":6.5,)"
    R"("t_a":"INT","t_b":"MIL","t_caf":0,"img":"1234","cmp":7.0,"v":"7"})";

// The saved line-up used in the same way: the failure cases cut or change pieces such as the
// starters list or the switchB entry, comma included.
const std::string savedLineupJson =
    R"({"id":77,"giornata_lega":12,"giornata_serie_a":20,"modulo":"343","titolari":["1","2"],"panchinari":["12"],)"
    R"("capitani":["1"],"visibile":true,"modifica":"2024-01-01 10:00","azione":1,"id_utente":4,"is_insert":false,)"
    R"("tutte_comp":true,"switch":0,"switchA":2,"switchB":12,"switchModulo":"442"})";

// Changes the first occurrence only. If the piece is not found, the expectation reports it and
// replace then throws out_of_range, because npos lies beyond the end, so an outdated pattern can't
// slip through as an unchanged text.
std::string replacing(std::string text, const std::string& from, const std::string& to) {
    auto at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return text.replace(at, from.size(), to);
}

// Both arguments are pasted in as raw JSON, not quoted, so the formation is either an object or
// the word null.
std::string viewReply(const std::string& player, const std::string& formation) {
    return R"({"success":true,"update":true,"data":{"calciatori":[)" + player + R"(],"formazione":)" + formation + "}}";
}

class LineupEndpointsTest : public SetLineupTest {
protected:
    // The plain load: no matchday, and a cache policy that bypasses stored replies, so each run
    // reaches the server and sees the route set last.
    ViewFormationService load() const {
        return ViewFormationService(SetLineupGetRequest{"7", 42, std::nullopt},
                                    http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData);
    }

    // A valid save with ten starters; id 5 is left out. It names a captain but no vice-captain and
    // no switch players, which shows in the expected body as an empty captains list and zeros for
    // both switch ids. Tests change single fields of the returned copy.
    static SaveFormationRequest::Input saveInput() {
        SaveFormationRequest::Input in;
        in.playingPlayers = {"1", "2", "3", "4", "6", "7", "8", "9", "10", "11"};
        in.benchPlayers = {"12", "13"};
        in.captain = lineupPlayer(1, {PlayerRole::P});
        in.switchFormation = "343";
        in.module = "343";
        in.competitionId = 7;
        in.teamId = 42;
        in.leagueDay = 12;
        return in;
    }
};

TEST_F(LineupEndpointsTest, TheLineupLoadDecodesItsPlayers) {
    // The base address of the pictures comes from the configuration, so it must be set before
    // playerPictureURL is asked below.
    configure({{"campioncini", "https://img.example/campioncini"}});
    server.route("/v1_legaFormazioni/visualizza", Route(200, {}, viewReply(lineupPlayerJson, "null"), "application/json"));
    auto result = run(load());
    ASSERT_TRUE(result && result->isSuccess()) << (result ? result->error().domain() : "no reply");
    // The data is an optional holding a shared pointer, and both layers are checked before the
    // double dereference.
    ASSERT_TRUE(result->value().data && *result->value().data);
    const auto& formation = **result->value().data;
    EXPECT_EQ(formation.info, nullptr) << "a null saved line-up is none";
    ASSERT_EQ(formation.players.size(), 1u);
    const auto& p = formation.players[0];
    EXPECT_EQ(p.id, 123);
    EXPECT_EQ(p.name, "Rossi");
    EXPECT_EQ(p.roles, (std::vector<PlayerRole>{PlayerRole::Dc, PlayerRole::E}));
    EXPECT_EQ(p.teamIndex, 3);
    EXPECT_EQ(p.playingPercentual, 80);
    EXPECT_EQ(p.realTeam, "Inter");
    EXPECT_EQ(p.teamIdentifier, 5);
    EXPECT_EQ(p.status, FormationPlayerStatus::isPlaying);
    EXPECT_EQ(p.averageVote, 6.25);
    EXPECT_EQ(p.averageFantavote, 6.5);
    EXPECT_EQ(p.teamA, "INT");
    EXPECT_EQ(p.teamB, "MIL");
    // This comes from "t_caf" being 0; the flag has its own cases in the next test.
    EXPECT_TRUE(p.isOfTeamA);
    EXPECT_EQ(p.compareValue, 7.0);
    // The address is the configured base, the "img" value with .png, and the "v" value as the
    // query: 1234 and 7 here.
    EXPECT_EQ(playerPictureURL(p), "https://img.example/campioncini/1234.png?7");

    // A missing saved line-up is none as well; a saved one keeps every field.
    server.route("/v1_legaFormazioni/visualizza",
                 Route(200, {}, R"({"success":true,"update":true,"data":{"calciatori":[]}})", "application/json"));
    auto missing = run(load());
    ASSERT_TRUE(missing && missing->isSuccess());
    EXPECT_EQ((*missing->value().data)->info, nullptr);
    server.route("/v1_legaFormazioni/visualizza",
                 Route(200, {}, viewReply(lineupPlayerJson, savedLineupJson), "application/json"));
    auto saved = run(load());
    ASSERT_TRUE(saved && saved->isSuccess());
    // A reference into the saved reply, as is payload further down, so that reply has to stay
    // alive until the end of the test.
    const auto& info = (*saved->value().data)->info;
    ASSERT_TRUE(info);
    EXPECT_EQ(info->playingPlayers, (std::vector<std::string>{"1", "2"}));
    EXPECT_EQ(info->captains, (std::vector<std::string>{"1"}));
    EXPECT_EQ(info->switchA, 2);
    EXPECT_EQ(info->switchFormation, "442");
    // Read from "tutte_comp" in the reply, the same key that the save body uses for
    // allCompetitions.
    EXPECT_TRUE(info->shouldSaveForAll);
    EXPECT_EQ(info->lastUpdate, "2024-01-01 10:00");

    // Written back, the payload reads the same; without a saved line-up "formazione" is left out.
    const auto& payload = **saved->value().data;
    auto text = encodeRecord(payload);
    ASSERT_TRUE(text.isSuccess());
    // Only the inner payload was encoded, so it is wrapped in a reply again before decoding. This
    // wrapper has no "update" key and is decoded all the same.
    auto again =
        fnd::json::decode<ResponseWrapper<std::shared_ptr<CurrentFormation>>>(R"({"success":true,"data":)" + text.value() + "}");
    ASSERT_TRUE(again.isSuccess());
    EXPECT_EQ((*again.value().data)->players, payload.players);
    // The two decodes made separate objects, so the line-ups are compared by value; comparing the
    // pointers would compare addresses and fail.
    EXPECT_EQ(*(*again.value().data)->info, *payload.info);
    EXPECT_EQ(encodeRecord(CurrentFormation(payload.players, nullptr)).value().find("formazione"), std::string::npos);
    EXPECT_EQ(payload.players[0].identity(), 123);
}

TEST_F(LineupEndpointsTest, RoleTextsAndTheTeamFlag) {
    struct Case {
        std::string text;
        std::vector<PlayerRole> roles;
    };
    // The text is split at semicolons and each piece must match a role exactly. In "Dc; E" the
    // second piece is " E" with its space, so it is dropped and only Dc remains. Unknown pieces
    // are skipped without failing the record, duplicates and order are kept, and case matters.
    const std::vector<Case> roleCases{{"Dc; E", {PlayerRole::Dc}},
                                      {"", {}},
                                      {"X;P", {PlayerRole::P}},
                                      {"A;A;Pc", {PlayerRole::A, PlayerRole::A, PlayerRole::Pc}},
                                      {"dc", {}}};
    for (const auto& c : roleCases) {
        SCOPED_TRACE(c.text);
        auto body = viewReply(replacing(lineupPlayerJson, R"("r":"Dc;E")", R"("r":")" + c.text + "\""), "null");
        // The body is decoded directly, without the server, since only the reading of one field is
        // at stake.
        auto decoded = fnd::json::decode<ResponseWrapper<std::shared_ptr<CurrentFormation>>>(body);
        ASSERT_TRUE(decoded.isSuccess());
        EXPECT_EQ((*decoded.value().data)->players[0].roles, c.roles);
    }
    // Only 0 means the first team; -1 is false just like 1, so the field is not a test for
    // positive numbers.
    for (const auto& [raw, isOfTeamA] : std::vector<std::pair<std::string, bool>>{{"0", true}, {"1", false}, {"-1", false}}) {
        auto body = viewReply(replacing(lineupPlayerJson, R"("t_caf":0)", R"("t_caf":)" + raw), "null");
        auto decoded = fnd::json::decode<ResponseWrapper<std::shared_ptr<CurrentFormation>>>(body);
        ASSERT_TRUE(decoded.isSuccess()) << raw;
        EXPECT_EQ((*decoded.value().data)->players[0].isOfTeamA, isOfTeamA) << raw;
    }
}

TEST_F(LineupEndpointsTest, OneBadRecordFailsTheWholeReplyAndNothingIsDelivered) {
    struct Case {
        std::string name;
        std::string body;
    };
    // Each case takes a reply that decodes and spoils one thing in it, so the failure can be put
    // down to that one change. A null and a missing picture are both errors, whereas a null or
    // missing saved line-up is accepted in the load test above.
    const std::vector<Case> cases{
        {"status 5", viewReply(replacing(lineupPlayerJson, R"("st":1)", R"("st":5)"), "null")},
        {"null picture", viewReply(replacing(lineupPlayerJson, R"("img":"1234")", R"("img":null)"), "null")},
        {"missing picture", viewReply(replacing(lineupPlayerJson, R"(,"img":"1234")", ""), "null")},
        {"a number among the starters",
         viewReply(lineupPlayerJson, replacing(savedLineupJson, R"("titolari":["1","2"])", R"("titolari":[1])"))},
        {"a saved line-up without its switch", viewReply(lineupPlayerJson, replacing(savedLineupJson, R"(,"switchB":12)", ""))},
        {"no roster", R"({"success":true,"update":true,"data":{"formazione":null}})"},
        {"roles as a list", viewReply(replacing(lineupPlayerJson, R"("r":"Dc;E")", R"("r":["Dc"])"), "null")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        server.route("/v1_legaFormazioni/visualizza", Route(200, {}, c.body, "application/json"));
        auto result = run(load());
        // The reply must arrive and be a failure. No result at all would stop the test here rather
        // than count as the expected failure.
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->isFailure());
    }
}

TEST_F(LineupEndpointsTest, TheLoadQueryAndItsCachePolicy) {
    server.route("/v1_legaFormazioni/visualizza", Route(200, {}, viewReply(lineupPlayerJson, "null"), "application/json"));
    ASSERT_TRUE(run(load()));
    // The second load differs from the first in both the matchday and the cache policy, so the two
    // requests can be told apart by their query.
    ViewFormationService withDay(SetLineupGetRequest{"7", 42, 12}, http::CachePolicy::useProtocolCachePolicy);
    ASSERT_TRUE(run(withDay));
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 2u);
    EXPECT_EQ(sent[0].method, "GET");
    EXPECT_EQ(sent[0].query, "id_comp=7&id_squadra=42") << "no matchday key without a matchday";
    // The keys appear in alphabetical order, and the comparison is against the exact text, so a
    // new parameter changes this string in the middle and not only at its end.
    EXPECT_EQ(sent[1].query, "giornata_lega=12&id_comp=7&id_squadra=42");
    // The policy is read from the built request, because it is not visible in what the server
    // received.
    EXPECT_EQ(load().makeURLRequest().value().cachePolicy(), http::CachePolicy::reloadIgnoringLocalAndRemoteCacheData);
}

TEST_F(LineupEndpointsTest, SavesGoAsPutForTheCoachAndPostForTheAdministrator) {
    // The session has to be in place before the saves run: the user_token header checked below
    // must carry exactly this token.
    UserSessionManager::shared().setToken("user-token");
    storeLogin();
    // The body is compared as text, so key order counts as well as content. The captains list is
    // empty although a captain is set, because he is sent only together with a vice-captain. The
    // absent switch players become 0.
    const std::string expected =
        R"({"id":0,"id_comp":7,"id_squadra":42,"giornata_lega":12,"modulo":"343",)"
        R"("titolari":["1","2","3","4","6","7","8","9","10","11"],"panchinari":["12","13"],"capitani":[],)"
        R"("tutte_comp":false,"visibile":false,"is_insert":false,"switch":0,"switchA":0,"switchB":0,"switchModulo":"343"})";
    // One competition in the list is refused while the reply as a whole succeeds, so callers have
    // to look at each entry. The id 8.0 shows that a number with a decimal point is accepted.
    const std::string reply =
        R"({"success":true,"update":true,"data":{"ids":[{"id_comp":7,"success":true},{"id_comp":8.0,"success":false}]}})";
    server.route("/v1_legaFormazioni/salva", Route(200, {{"timestamp", "1700000000"}}, reply, "application/json"));
    server.route("/v1_legaFormazioni/salvaAdmin", Route(200, {{"timestamp", "1700000000"}}, reply, "application/json"));
    auto body = SaveFormationRequest::make(saveInput());
    ASSERT_TRUE(body.isSuccess());
    // The third save repeats the first after an administrator's save in between. Had the first
    // reply left a state behind, it would show up as a header on this repeat.
    for (bool isAdmin : {false, true, false}) {
        auto result = run(SaveFormationService(body.value(), isAdmin));
        ASSERT_TRUE(result && result->isSuccess());
        const auto& teams = result->value().data->savedFormationTeams;
        ASSERT_EQ(teams.size(), 2u);
        EXPECT_EQ(teams[1].competitionIdentifier, 8.0);
        EXPECT_FALSE(teams[1].success);
    }
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].method, "PUT");
    EXPECT_EQ(sent[0].path, "/v1_legaFormazioni/salva");
    EXPECT_EQ(sent[1].method, "POST");
    EXPECT_EQ(sent[1].path, "/v1_legaFormazioni/salvaAdmin");
    // The same checks hold for all three requests: the two roles differ in method and path, not in
    // body or headers.
    for (const auto& request : sent) {
        EXPECT_EQ(request.body, expected);
        EXPECT_EQ(request.header("app_key"), testAppKey);
        EXPECT_EQ(request.header("user_token"), "user-token");
        EXPECT_EQ(request.header("lega_token"), "league-token");
        EXPECT_FALSE(request.hasHeader("state")) << "a save sends no state";
    }
    // The replies carried a timestamp header, and still nothing was stored for the address.
    EXPECT_EQ(storedState(server.url("/v1_legaFormazioni/salva")), nullptr) << "a save reply is never kept";

    // A reply saying nothing changed is the reply itself, never a stored body.
    storeState(server.url("/v1_legaFormazioni/salva"), 5, R"({"success":true,"data":{"ids":[{"id_comp":1,"success":true}]}})");
    server.route("/v1_legaFormazioni/salva",
                 Route(200, {}, R"({"success":true,"update":false,"data":{"ids":[]}})", "application/json"));
    auto unchanged = run(SaveFormationService(body.value(), false));
    ASSERT_TRUE(unchanged && unchanged->isSuccess());
    EXPECT_TRUE(unchanged->value().data->savedFormationTeams.empty());
    // The last request is the one sent after the state was planted, so a stored state is not
    // announced on a save either.
    EXPECT_FALSE(server.requests().back().hasHeader("state"));
}

TEST_F(LineupEndpointsTest, TheSaveBodyFromItsParts) {
    auto in = saveInput();
    // With both set, the list holds the captain first and the vice-captain second: "1", "2".
    in.viceCaptain = lineupPlayer(2, {PlayerRole::D});
    in.switchFieldPlayer = lineupPlayer(9, {PlayerRole::A});
    in.switchBenchPlayer = lineupPlayer(13, {PlayerRole::A});
    in.switchFormation = std::nullopt;
    in.isVisible = true;
    in.allCompetitions = true;
    auto made = SaveFormationRequest::make(in);
    ASSERT_TRUE(made.isSuccess());
    const auto& r = made.value();
    EXPECT_EQ(r.captains, (std::vector<std::string>{"1", "2"}));
    // switchA is the id of the player on the field and switchB the id of the one on the bench;
    // swapping them would reverse the substitution.
    EXPECT_EQ(r.switchA, 9);
    EXPECT_EQ(r.switchB, 13);
    EXPECT_EQ(r.switchFormation, "") << "an absent switch formation is the empty text";
    EXPECT_TRUE(r.isVisible);
    EXPECT_TRUE(r.allCompetitions);
    // The vice-captain is still set from above, so only the captain's absence empties the list.
    // Together with the body of the previous test, this shows that either one alone is left out.
    in.captain = std::nullopt;
    EXPECT_TRUE(SaveFormationRequest::make(in).value().captains.empty()) << "a vice-captain alone is not sent";
}

TEST_F(LineupEndpointsTest, TheSaveFindsTheLeagueMatchdayInTheStoredCalendar) {
    auto in = saveInput();
    // Clearing the matchday is what makes the request look it up in the calendar.
    in.leagueDay = std::nullopt;
    // Captures the input by reference, so the later changes to the competition and the matchday
    // take effect on the next call. A failure is turned into nothing, but only after its text and
    // code have been checked, so each expectation of nothing below checks the error as well.
    auto dayOf = [&]() -> std::optional<std::int64_t> {
        auto made = SaveFormationRequest::make(in);
        if (made.isFailure()) {
            EXPECT_EQ(made.error().domain(), "Impossibile determinare la giornata di lega.");
            EXPECT_EQ(made.error().code(), 0);
            return std::nullopt;
        }
        return made.value().leagueDay;
    };
    EXPECT_EQ(dayOf(), std::nullopt) << "no stored calendar";
    // Each pair is a Serie A matchday and its league matchday, stored out of order on purpose.
    // From matchday 1 the first pair, 3 and 10, already qualifies.
    storeCalendar(7, {{3, 10}, {6, 13}, {5, 12}, {8, 15}});
    storeCalendar(8, {});
    EXPECT_EQ(dayOf(), 10) << "without a timer the current Serie A matchday is 1";
    storeTimer(5);
    // Matchday 3 is too early and the next stored pair is 6 and 13, so the answer is 13. The exact
    // match, 5 and 12, comes later in stored order and is not reached.
    EXPECT_EQ(dayOf(), 13) << "the first day in stored order at or after matchday 5";
    // The latest day in the calendar is 8, so matchday 9 finds nothing. The timer of 5 stored
    // before would still have given 13, so this also shows which timer is used.
    storeTimer(9, 2025);
    EXPECT_EQ(dayOf(), std::nullopt) << "no day at or after the latest season's matchday";
    in.competitionId = 8;
    EXPECT_EQ(dayOf(), std::nullopt) << "an empty calendar";
    // Competition 8 has an empty calendar, so an answer here can only mean that the lookup was
    // skipped.
    in.leagueDay = 4;
    EXPECT_EQ(dayOf(), 4) << "a known matchday is kept";
}

TEST_F(LineupEndpointsTest, UncalculatedMatchdaysAndTheAdministratorsStatusList) {
    server.route("/v1_legaFormazioni/GiornateNonCalcolate",
                 Route(200, {}, R"({"success":true,"update":true,"data":[14,12,13]})", "application/json"));
    auto days = run(SetLineupUncalculatedDaysService(SetLineupUncalculatedDaysRequest{7}));
    ASSERT_TRUE(days && days->isSuccess());
    // The days come back in the order sent; they are not sorted.
    EXPECT_EQ(*days->value().data, (std::vector<std::int64_t>{14, 12, 13}));

    server.route("/v1_legaFormazioni/Lista",
                 Route(200, {}, R"({"success":true,"update":true,"data":[{"id":1,"a":0},{"id":2,"a":-1},{"id":3,"a":4}]})",
                       "application/json"));
    auto status = run(SetLineupAdminStatusService(SetLineupAdminStatusServiceRequest{7, 12}));
    ASSERT_TRUE(status && status->isSuccess());
    // The flag is not a test for zero: 0 and 4 both give true, and -1 gives false.
    EXPECT_EQ(*status->value().data, (std::vector<SetLineupAdminStatusResponse>{{1, true}, {2, false}, {3, true}}));
    server.route("/v1_legaFormazioni/Lista",
                 Route(200, {}, R"({"success":true,"update":true,"data":[{"id":1}]})", "application/json"));
    auto incomplete = run(SetLineupAdminStatusService(SetLineupAdminStatusServiceRequest{7, 12}));
    ASSERT_TRUE(incomplete);
    EXPECT_TRUE(incomplete->isFailure()) << "a status entry without \"a\"";
    auto sent = server.requests();
    // The second request to the status list is counted too; the queries below look at the first of
    // each kind.
    ASSERT_EQ(sent.size(), 3u);
    EXPECT_EQ(sent[0].query, "id_comp=7");
    EXPECT_EQ(sent[1].query, "giornata=12&id_comp=7");
}

TEST_F(LineupEndpointsTest, SaveRepliesNeedTheirCompetitionList) {
    // The identifier is a floating-point number, yet 7 is written without a decimal part, which
    // keeps the text the same as for a whole number.
    EXPECT_EQ(fnd::json::encode(SavedFormationTeam{7, true}).value(), R"({"success":true,"id_comp":7})");
    auto body = SaveFormationRequest::make(saveInput()).value();
    server.route("/v1_legaFormazioni/salva",
                 Route(200, {}, R"({"success":true,"update":true,"data":{"ids":[]}})", "application/json"));
    auto empty = run(SaveFormationService(body, false));
    ASSERT_TRUE(empty && empty->isSuccess());
    // An empty list is a valid answer, and differs from a missing one, which fails in the loop
    // below.
    EXPECT_TRUE(empty->value().data->savedFormationTeams.empty());
    // In turn: no list at all, an entry without its success flag, and an id sent as text. Numbers
    // are accepted in either form, but a quoted number is not converted.
    for (const char* data : {R"({})", R"({"ids":[{"id_comp":7}]})", R"({"ids":[{"id_comp":"7","success":true}]})"}) {
        server.route("/v1_legaFormazioni/salva",
                     Route(200, {}, std::string(R"({"success":true,"update":true,"data":)") + data + "}", "application/json"));
        auto result = run(SaveFormationService(body, false));
        ASSERT_TRUE(result);
        EXPECT_TRUE(result->isFailure()) << data;
    }
}

TEST_F(LineupEndpointsTest, TheSimulationSharesItsBodyBetweenCopies) {
    // A new service has no body, so one must be set before it is run.
    VelandraSimulatorService service;
    EXPECT_EQ(service.endpoint(), "v1_legaFormazioni/simulatore");
    EXPECT_EQ(service.request(), std::nullopt);
    // The copy is made before the body exists. What is set on the copy reaches the original only
    // if both hold the same shared body, not if the copy took the value along.
    auto copy = service;
    VelandraSimulatorRequest body;
    // The player values are id, rank, played and malus in that order, as the sent body below
    // shows. The middle text is the final module, left empty in the request.
    body.teams.push_back(VelandraSimulatorTeam{42, "3412", "", {{7, 6, true, 0}, {8, 56, false, 0}}});
    copy.setRequest(body);
    server.route("/v1_legaFormazioni/simulatore",
                 Route(200, {},
                       R"({"success":true,"update":true,"data":{"teams":[{"id":42,"modulo":"3412","moduloS":"352",)"
                       R"("players":[{"id":7,"rank":6,"played":true,"malus":0.5}]}]}})",
                       "application/json"));
    // The original is run, though only the copy was given a body.
    auto result = run(service);
    ASSERT_TRUE(result && result->isSuccess());
    ASSERT_EQ(result->value().data->teams.size(), 1u);
    // Read from "moduloS": the reply may name another module than the one sent, here 352 for 3412.
    EXPECT_EQ(result->value().data->teams[0].finalModule, "352");
    // The reply has no such entry, and its absence does not fail the decoding.
    EXPECT_EQ(result->value().data->adv, std::nullopt);
    auto sent = server.requests();
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].method, "POST");
    // The empty final module is still sent, as an empty text, and a malus of 0 is written without
    // decimals. The comparison is exact, so key order matters here too.
    EXPECT_EQ(sent[0].body, R"({"teams":[{"id":42,"modulo":"3412","moduloS":"","players":[{"id":7,"rank":6,"played":true,)"
                            R"("malus":0},{"id":8,"rank":56,"played":false,"malus":0}]}]})");
}

} // namespace
} // namespace drovo::test
