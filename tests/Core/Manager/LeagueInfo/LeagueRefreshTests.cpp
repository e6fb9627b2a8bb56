// The refresh of a league by its data versions and the league switch, against
// the loopback server (its request log) and a real database file.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <sstream>

#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_BattleRoyale.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"
#include "LeagueTestSupport.hpp"
#include "Platform/Rx/Observable.hpp"
#include "support/FixturesDir.hpp"

namespace drovo::test {
namespace {

// Reads a recorded user object from the fixtures folder as raw text, to be spliced unparsed into a
// larger JSON reply. A missing file gives an empty string here and shows up only later, as a reply
// body that is not valid JSON.
std::string leagueRefreshUserJson() {
    std::ifstream in(std::string(drovo::test::fixturesDir()) + "/records/user.json");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Adds an order-free view of the request log and the scripted answer of the version check. Without
// routeStamps or a route of the test's own, the check fails and the refresh takes its failed-check
// path.
class LeagueRefreshTest : public LeagueTest {
protected:
    // A multiset rather than a set, so that a path requested twice still fails the comparison
    // while the order of arrival does not matter.
    std::multiset<std::string> sentSet() const {
        auto paths = sentPaths();
        return {paths.begin(), paths.end()};
    }
    // Each number is compared with the version stored for the league, by storeStamps or by an
    // earlier download; a part is downloaded when its number here is higher.
    void routeStamps(std::int64_t league, double profilo, double rose, double opzioni) {
        server.route("/v1_lega/update",
                     Route(200, {}, envelopeJson(true, 0, stampsJson(league, profilo, rose, opzioni)), "application/json"));
    }
};

// No route is set for the version check, so it fails and the refresh asks for everything. The
// scripted profile carries version 31 and the teams 21, while the options fail with status 500,
// which explains the three versions read at the end.
TEST_F(LeagueRefreshTest, AFailedCheckDownloadsAllThreeWithTheLeaguesOwnToken) {
    // The login is on league 12; league 40 is refreshed with its own token.
    storeProfile(12, 1, {{101, "Campionato"}});
    makeCurrent(*storeEntry(12, "101"));
    auto other = storeEntry(40, "", "t40");
    routeDownloads(40, 1, {});
    ASSERT_TRUE(refreshAndWait(other.get(), false));

    EXPECT_EQ(sentSet(), (std::multiset<std::string>{"v1_lega/update", "v1_lega/squadre", "v1_lega/opzioni", "v1_lega/profilo"}));
    for (const auto& request : server.requests()) {
        SCOPED_TRACE(request.path);
        EXPECT_EQ(request.header("lega_token"), "t40");
        EXPECT_FALSE(request.hasHeader("state")) << "an unseen league's versions are 0";
    }
    // The unseen league's record was made, and the downloads set their versions on it.
    auto stamps = RLM_DrovoUpdateCheck::find(40);
    ASSERT_TRUE(stamps);
    EXPECT_EQ(stamps->profilo(), 31);
    EXPECT_EQ(stamps->rose(), 21);
    EXPECT_EQ(stamps->opzioni(), 0) << "a failed download keeps its version";
    EXPECT_TRUE(RLM_Fantasquadre::find(400));
    EXPECT_EQ(login()->id_lega(), 12) << "without reload nothing is selected";
    const auto lines = crash->lines();
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return line.rfind("[LeagueInfo] League update check failed: ", 0) == 0;
    })) << "the failed check goes through the log with the context's tag";
}

TEST_F(LeagueRefreshTest, EqualStampsDownloadNothingAndReloadStillRebuilds) {
    storeProfile(12, 1, {{101, "Campionato", false, 3}});
    auto league = storeEntry(12, "101");
    makeCurrent(*league);
    ASSERT_EQ(LeagueInfo::shared().leagueType(), LeagueType::classic);
    // The stored profile changes behind the context's back.
    storeProfile(12, 2, {{101, "Campionato", false, 5}});
    storeStamps(12, 5, 6, 7);
    routeStamps(12, 5, 6, 7);
    int subscriptionRefreshes = 0;
    LeagueInfo::setHooks({[&] { ++subscriptionRefreshes; }});

    ASSERT_TRUE(refreshAndWait(nullptr, true));
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{"v1_lega/update"}));
    EXPECT_EQ(server.requests().front().header("lega_token"), "token-12") << "the stored login's token";
    EXPECT_EQ(LeagueInfo::shared().leagueIdentifier(), 12);
    EXPECT_EQ(LeagueInfo::shared().leagueType(), LeagueType::velandra);
    EXPECT_EQ(LeagueInfo::shared().competitionType(), CompetitionType::roundTripGroups);
    EXPECT_EQ(subscriptionRefreshes, 1);

    // Without reload the context is left alone.
    storeProfile(12, 1, {{101, "Campionato", false, 5}});
    ASSERT_TRUE(refreshAndWait(nullptr, false));
    EXPECT_EQ(LeagueInfo::shared().leagueType(), LeagueType::velandra);
    EXPECT_EQ(subscriptionRefreshes, 1);
}

// Against stored versions 5, 6 and 7, each of the first three cases raises one number by one: 6
// for the profile, 7 for the teams, 8 for the options. In the last case all three are lower and
// nothing is downloaded, so a version must be greater and not just different.
TEST_F(LeagueRefreshTest, EachNewerStampDownloadsItsPart) {
    struct Case {
        double profilo, rose, opzioni;
        std::multiset<std::string> expected;
    };
    const std::vector<Case> cases = {
        {6, 6, 7, {"v1_lega/update", "v1_lega/profilo"}},
        {5, 7, 7, {"v1_lega/update", "v1_lega/squadre"}},
        {5, 6, 8, {"v1_lega/update", "v1_lega/opzioni"}},
        {4, 5, 6, {"v1_lega/update"}},
    };
    storeProfile(12, 1, {{101, "Campionato"}});
    auto league = storeEntry(12, "101");
    makeCurrent(*league);
    routeDownloads(12, 1, {{101, "Campionato"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.profilo) + " " + std::to_string(c.rose) + " " + std::to_string(c.opzioni));
        // Stored anew for each case because a download moves its version on: after the first case
        // the profile would stand at 31, and after the second the teams at 21.
        storeStamps(12, 5, 6, 7);
        routeStamps(12, c.profilo, c.rose, c.opzioni);
        const auto before = server.requestCount();
        ASSERT_TRUE(refreshAndWait(league.get(), false));
        auto all = sentPaths();
        EXPECT_EQ(std::multiset<std::string>(all.begin() + static_cast<long>(before), all.end()), c.expected);
    }
}

// An answer with update false and no data brings no versions to compare, so the refresh asks for
// all three parts and sends each one's stored version in the state header.
TEST_F(LeagueRefreshTest, AnUnchangedCheckAnswerDownloadsAllThreeWithTheirVersions) {
    storeProfile(12, 1, {{101, "Campionato"}});
    auto league = storeEntry(12, "101");
    makeCurrent(*league);
    storeStamps(12, 5, 6, 7);
    server.route("/v1_lega/update", Route(200, {}, envelopeJson(false, 0, ""), "application/json"));
    routeDownloads(12, 1, {{101, "Campionato"}});
    ASSERT_TRUE(refreshAndWait(league.get(), false));
    // Keyed by path, this shows which version went with which part, but a repeated request would
    // only overwrite its entry.
    std::map<std::string, std::string> states;
    for (const auto& request : server.requests()) states[request.path.substr(1)] = request.header("state");
    EXPECT_EQ(states, (std::map<std::string, std::string>{
                          {"v1_lega/update", ""}, {"v1_lega/profilo", "5"}, {"v1_lega/squadre", "6"}, {"v1_lega/opzioni", "7"}}));
}

// Profile version 9 is above the 0 of a league without a record, so of the three parts only the
// profile is downloaded. Its listed competition versions are then compared with the stored copies:
// 401 has 5 against 5, 402 has 3 against 7, and 403 has detail 4 against 4 but days 2 against 4.
// Two requests follow, for 402's detail and for 403's days.
TEST_F(LeagueRefreshTest, OnlyOlderCompetitionDataAreAskedWithTheLeaguesToken) {
    storeProfile(12, 1, {{101, "Campionato"}});
    makeCurrent(*storeEntry(12, "101"));
    auto other = storeEntry(40, "", "t40");
    // Stored copies: 401 current, 402 older, 403 (battle royale) detail current, days older.
    auto storeDetail = [](std::int64_t id, double state) {
        auto detail = std::make_shared<RLM_CompetizioniDettaglio>();
        detail->id = id;
        detail->state = state;
        RealmManager::shared().saveObject(detail);
    };
    storeDetail(401, 5);
    storeDetail(402, 3);
    storeDetail(403, 4);
    auto days = std::make_shared<RLM_Competizioni_BattleRoyale>();
    days->competitionId = 403;
    days->state = 2;
    RealmManager::shared().saveObject(days);
    server.route("/v2_legaCompetizioni/completa", Route(500, {}, "", "application/json"));
    server.route("/v2_LegaCompetizioni/VNP", Route(500, {}, "", "application/json"));
    routeDownloads(40, 1, {{401, "A", false, 1, 5}, {402, "B", false, 1, 7}, {403, "C", false, 10, 4}});
    routeStamps(40, 9, 0, 0);

    ASSERT_TRUE(refreshAndWait(other.get(), false));
    std::vector<std::string> competitionRequests;
    for (const auto& request : server.requests()) {
        if (request.path.find("Competizioni") == std::string::npos) continue;
        competitionRequests.push_back(request.path.substr(1) + "?" + request.query);
        EXPECT_EQ(request.header("lega_token"), "t40");
    }
    // Sorted because arrival order is not part of the rule. The capital L sorts before the small
    // one, hence the VNP path first in the expected list.
    std::sort(competitionRequests.begin(), competitionRequests.end());
    EXPECT_EQ(competitionRequests,
              (std::vector<std::string>{"v2_LegaCompetizioni/VNP?id=403", "v2_legaCompetizioni/completa?id=402"}));
}

// A competition's detail that failed to come with the profile is asked at
// each refresh though the profile stands, until one is stored at its version.
TEST_F(LeagueRefreshTest, AFailedCompetitionDetailIsAskedAgainByTheNextRefreshes) {
    storeProfile(12, 1, {{101, "Campionato", false, 1, 5}});
    makeCurrent(*storeEntry(12, "101"));
    storeStamps(12, 5, 6, 7);
    // Equal versions keep the profile from being downloaded, so the detail request can come only
    // from comparing the stored profile's list with the stored details.
    routeStamps(12, 5, 6, 7);
    server.route("/v2_legaCompetizioni/completa", Route(500, {}, "", "application/json"));
    auto detailsAsked = [this] {
        const auto paths = sentPaths();
        return std::count(paths.begin(), paths.end(), "v2_legaCompetizioni/completa");
    };
    for (int refresh = 1; refresh <= 2; ++refresh) {
        SCOPED_TRACE(refresh);
        ASSERT_TRUE(refreshAndWait(nullptr, false));
        EXPECT_EQ(detailsAsked(), refresh);
    }
    ASSERT_EQ(server.requests().back().query, "id=101");
    EXPECT_EQ(server.requests().back().header("lega_token"), "token-12");

    auto detail = std::make_shared<RLM_CompetizioniDettaglio>();
    detail->id = 101;
    detail->state = 5;
    RealmManager::shared().saveObject(detail);
    const auto before = server.requestCount();
    ASSERT_TRUE(refreshAndWait(nullptr, false));
    const auto all = sentPaths();
    EXPECT_EQ(std::vector<std::string>(all.begin() + static_cast<long>(before), all.end()),
              std::vector<std::string>{"v1_lega/update"});
}

TEST_F(LeagueRefreshTest, AReceivedProfileWithReloadSelectsItsLeague) {
    storeProfile(12, 1, {{101, "Campionato"}});
    makeCurrent(*storeEntry(12, "101"));
    auto entered = storeEntry(40, "");
    // The list starts with 401, which is last by name, so its selection shows that the listed
    // order decides when the entry has no order of its own. Kind 0 for the logged-in user is what
    // makes that user super administrator in the context.
    routeDownloads(40, 2, {{401, "Zeta"}, {402, "Alfa"}}, {{userId, 0, "Mario"}});

    int elements = 0;
    bool completed = false;
    // The check has no route and the options reply fails, yet the stream must give one element and
    // complete: failed downloads do not reach the error handler.
    auto subscription = LeagueInfo::shared()
                            .rxRefresh(entered.get(), true)
                            .subscribe([&](rx::Void) { ++elements; }, [](const fnd::Error&) { ADD_FAILURE() << "never fails"; },
                                       [&] { completed = true; });
    ASSERT_TRUE(pumpUntil([&] { return completed; }));
    EXPECT_EQ(elements, 1);
    EXPECT_EQ(login()->id_lega(), 40);
    EXPECT_EQ(login()->legatoken(), "token-40");
    EXPECT_EQ(login()->id_competizione(), 401);
    EXPECT_EQ(LeagueInfo::shared().leagueIdentifier(), 40);
    EXPECT_TRUE(LeagueInfo::shared().isCurrentUserSuperAdmin());
    EXPECT_EQ(LeagueInfo::shared().leagueType(), LeagueType::velandra);
}

// Both refreshes are under way before the slow team reply arrives. A completion that looked up its
// league in shared state, instead of keeping the one it was started for, would put the version on
// the wrong record.
TEST_F(LeagueRefreshTest, OverlappingRefreshesKeepEachLeaguesData) {
    auto first = storeEntry(40, "", "t40");
    auto second = storeEntry(41, "", "t41");
    Route slowTeams(200, {}, envelopeJson(true, 21, teamsJson(400, "Squadra")), "application/json");
    slowTeams.delaySeconds = 0.2;
    server.route("/v1_lega/squadre", slowTeams);
    server.route("/v1_lega/opzioni", Route(500, {}, "", "application/json"));
    server.route("/v1_lega/profilo", Route(500, {}, "", "application/json"));
    int done = 0;
    LeagueInfo::shared().refresh(first.get(), false, [&] { ++done; });
    LeagueInfo::shared().refresh(second.get(), false, [&] { ++done; });
    ASSERT_TRUE(pumpUntil([&] { return done == 2; }));
    dispatch::TestMode::runUntilIdle();
    // Each team download set the rosters version of its own league's record.
    ASSERT_TRUE(RLM_DrovoUpdateCheck::find(40));
    ASSERT_TRUE(RLM_DrovoUpdateCheck::find(41));
    EXPECT_EQ(RLM_DrovoUpdateCheck::find(40)->rose(), 21);
    EXPECT_EQ(RLM_DrovoUpdateCheck::find(41)->rose(), 21);
    std::multiset<std::string> tokens;
    for (const auto& request : server.requests())
        if (request.path == "/v1_lega/squadre") tokens.insert(request.header("lega_token"));
    EXPECT_EQ(tokens, (std::multiset<std::string>{"t40", "t41"}));
}

// Starts from league 12 with competition 102 current, and league 40 stored but not selected. The
// first two tests differ in the answer to the user profile request, which decides whether the
// switch stands or is undone; the third takes away the entry of the league to go back to.
class LeagueSwitchTest : public LeagueRefreshTest {
protected:
    void SetUp() override {
        LeagueRefreshTest::SetUp();
        storeProfile(12, 1, {{101, "Campionato"}, {102, "Coppa"}});
        // The entry's order puts 102 before 101, against the listed order, so the check below
        // shows that the entry's order comes first.
        makeCurrent(*storeEntry(12, "102;101"));
        ASSERT_EQ(LeagueInfo::shared().competitionIdentifier(), 102);
        target = storeEntry(40, "");
        routeDownloads(40, 2, {{401, "Zeta"}, {402, "Alfa"}});
    }
    // The outer optional tells whether the completion was called at all, the inner one whether it
    // brought an error. A wait that runs out returns the outer one empty, so a test must check it
    // before looking inside.
    std::optional<std::optional<fnd::Error>> switchAndWait() {
        std::optional<std::optional<fnd::Error>> outcome;
        // Assigning an empty error still fills the outer optional, with an empty inner one, which
        // is how a success ends the wait.
        LeagueInfo::shared().switchLeague(*target, [&](std::optional<fnd::Error> error) { outcome = error; });
        pumpUntil([&] { return outcome.has_value(); });
        dispatch::TestMode::runUntilIdle();
        return outcome;
    }
    std::shared_ptr<RLM_Drovo> target;
};

TEST_F(LeagueSwitchTest, AnsweredProfileMakesTheNewLeagueCurrentWithItsFirstCompetition) {
    server.route(
        "/v1_utente/profilo",
        Route(200, {}, envelopeJson(true, 0, R"({"utente":)" + leagueRefreshUserJson() + R"(,"sendbird_token":"sb","drovo":[]})"),
              "application/json"));
    auto outcome = switchAndWait();
    ASSERT_TRUE(outcome);
    EXPECT_FALSE(outcome->has_value());
    EXPECT_EQ(login()->id_lega(), 40);
    EXPECT_EQ(login()->id_competizione(), 401);
    EXPECT_EQ(LeagueInfo::shared().leagueIdentifier(), 40);
    EXPECT_TRUE(logged("League Switched - Current: Lega 40"));
}

TEST_F(LeagueSwitchTest, AFailedProfileRequestPutsThePreviousLeagueBack) {
    server.route("/v1_utente/profilo", Route(500, {}, "", "application/json"));
    auto outcome = switchAndWait();
    ASSERT_TRUE(outcome);
    // Reporting the error is not enough: the league, its token and the context must all be back at
    // 12, or one league's token would be paired with another's data.
    ASSERT_TRUE(outcome->has_value());
    EXPECT_EQ(login()->id_lega(), 12);
    EXPECT_EQ(login()->legatoken(), "token-12");
    EXPECT_EQ(LeagueInfo::shared().leagueIdentifier(), 12) << "login and context agree";
    EXPECT_FALSE(logged("League Switched"));
}

TEST_F(LeagueSwitchTest, WithoutACurrentEntryItCompletesWithTheGenericError) {
    auto realmHandle = realm();
    // With entry 12 removed, the login record points at a league that has no stored entry. The
    // switch then has no league to return to on failure and ends before sending any request.
    ASSERT_TRUE(realmHandle.write([&] { (void)realmHandle.remove(RLM_Drovo::find(12, realmHandle)); }).isSuccess());
    auto outcome = switchAndWait();
    ASSERT_TRUE(outcome && outcome->has_value());
    EXPECT_EQ((*outcome)->domain(), "Errore Generico");
    EXPECT_EQ((*outcome)->code(), 0);
    EXPECT_EQ(server.requestCount(), 0u);
    EXPECT_EQ(login()->id_lega(), 12);
}

} // namespace
} // namespace drovo::test

namespace drovo::test {
namespace {

// The delay starts at 2 and doubles with the attempt number, counted from 0, up to a ceiling of 8:
// attempt 2 gives 8, and attempt 3 gives 8 instead of 16.
TEST(LeagueTeamsRetryDelay, DoublesFromTwoSecondsUpToEight) {
    const double expected[] = {2, 4, 8, 8, 8};
    for (int attempt = 0; attempt < 5; ++attempt) EXPECT_EQ(LeagueInfo::teamsRetryDelay(attempt), expected[attempt]) << attempt;
}

// The team list loads once and then fails. The failed refresh brings the request count to first +
// 1, the four timed tries to first + 5, and the retry asked for by hand to first + 6.
TEST_F(LeagueRefreshTest, AFailedTeamListKeepsTheStoredTeamsAndIsRetriedOnTheClockUntilTheEnd) {
    storeProfile(12, 1, {{101, "Campionato"}});
    auto entry = storeEntry(12, "101", "t12");
    makeCurrent(*entry);
    routeDownloads(12, 1, {{101, "Campionato"}});
    ASSERT_TRUE(refreshAndWait(entry.get(), false));
    ASSERT_TRUE(RLM_Fantasquadre::find(120));
    EXPECT_FALSE(LeagueInfo::shared().teamsLoadFailed());

    // A newer rosters version, and a team list that fails.
    routeStamps(12, 0, 99, 0);
    server.route("/v1_lega/squadre", Route(500, {}, "", "application/json"));
    auto teamRequests = [&] {
        std::size_t n = 0;
        for (const auto& path : sentPaths()) n += path == "v1_lega/squadre";
        return n;
    };
    const auto first = teamRequests();
    ASSERT_TRUE(refreshAndWait(entry.get(), false));
    EXPECT_EQ(teamRequests(), first + 1);
    EXPECT_TRUE(LeagueInfo::shared().teamsLoadFailed());
    EXPECT_TRUE(RLM_Fantasquadre::find(120)) << "the stored teams stay";
    EXPECT_EQ(RLM_DrovoUpdateCheck::find(12)->rose(), 21) << "the version stays with them";

    // Nothing happens until the clock moves; then 2, 4, 8, 8 seconds apart, four tries in all.
    pumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(teamRequests(), first + 1);
    for (double step : {2.0, 4.0, 8.0, 8.0}) {
        const auto before = teamRequests();
        // The clock first stops half a second short of the delay and then moves the rest, for 4
        // seconds 3.5 and then 0.5. A retry that comes too early fails the first check, one that
        // comes too late the second.
        dispatch::TestMode::advance(step - 0.5);
        pumpUntil([] { return false; }, 0.2);
        EXPECT_EQ(teamRequests(), before) << "not before " << step << " s";
        dispatch::TestMode::advance(0.5);
        EXPECT_TRUE(pumpUntil([&] { return teamRequests() == before + 1; })) << step;
        // The failure is handled (and the next try timed) once its reply is in.
        pumpUntil([] { return false; }, 0.3);
        dispatch::TestMode::runUntilIdle();
    }
    dispatch::TestMode::advance(60);
    pumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(teamRequests(), first + 5) << "no tries past the last";
    EXPECT_TRUE(LeagueInfo::shared().teamsLoadFailed());

    // A retry asked for starts again, and once it answers the failure is over.
    server.route("/v1_lega/squadre", Route(200, {}, envelopeJson(true, 40, teamsJson(120, "Nuova")), "application/json"));
    LeagueInfo::shared().retryTeamsLoad();
    ASSERT_TRUE(pumpUntil([&] { return !LeagueInfo::shared().teamsLoadFailed(); }));
    EXPECT_EQ(RLM_Fantasquadre::find(120)->nome(), "Nuova");
    LeagueInfo::shared().retryTeamsLoad();
    pumpUntil([] { return false; }, 0.2);
    EXPECT_EQ(teamRequests(), first + 6) << "nothing to retry after an answer";
}

TEST_F(LeagueRefreshTest, TheEndOfTheSessionCancelsAQueuedRetry) {
    storeProfile(12, 1, {{101, "Campionato"}});
    auto entry = storeEntry(12, "101", "t12");
    makeCurrent(*entry);
    routeDownloads(12, 1, {{101, "Campionato"}});
    server.route("/v1_lega/squadre", Route(500, {}, "", "application/json"));
    ASSERT_TRUE(refreshAndWait(entry.get(), false));
    ASSERT_TRUE(LeagueInfo::shared().teamsLoadFailed());
    // All requests are counted, not only team lists, because the options fail here too and no
    // retry of either kind may be sent.
    const auto sent = server.requestCount();

    LeagueInfo::shared().reset(false);
    EXPECT_FALSE(LeagueInfo::shared().teamsLoadFailed());
    dispatch::TestMode::advance(30);
    pumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(server.requestCount(), sent);
}

// The league's profile fails at the first refresh after the login: the context
// stays unbuilt and says "not loaded"; the clock asks again (2 s on) and the
// answer builds the context though the refresh asked for no reload.
TEST_F(LeagueRefreshTest, AFailedLeagueProfileIsAskedAgainOnTheClockAndBuildsTheContext) {
    auto entry = storeEntry(12, "101", "t12");
    // No profile is stored for league 12, so this selects the league in the login record while the
    // context cannot be built yet.
    ASSERT_TRUE(LeagueInfo::loadCurrentLeague(*entry, -1));
    LeagueInfo::shared().load();
    // Only the profile is newer than what is stored.
    storeStamps(12, 0, 6, 7);
    routeStamps(12, 5, 6, 7);
    // Status 200 with a body cut off in the middle, so the download fails on reading the JSON and
    // not on the status.
    server.route("/v1_lega/profilo", Route(200, {}, R"({"success":true,"data":{"lega":)", "application/json"));
    auto profileRequests = [this] {
        const auto paths = sentPaths();
        return std::count(paths.begin(), paths.end(), "v1_lega/profilo");
    };

    ASSERT_TRUE(refreshAndWait(nullptr, false));
    EXPECT_TRUE(LeagueInfo::shared().leagueDataLoadFailed());
    EXPECT_EQ(LeagueInfo::shared().leagueIdentifier(), 0) << "no profile, no context";
    EXPECT_EQ(profileRequests(), 1);

    // Replaces the broken profile reply with a complete one. The options route set here fails, but
    // their versions are equal at 7, so the retry does not ask for them.
    routeDownloads(12, 1, {{101, "Campionato"}});
    dispatch::TestMode::advance(1.5);
    pumpUntil([] { return false; }, 0.2);
    EXPECT_EQ(profileRequests(), 1) << "not before 2 s";
    dispatch::TestMode::advance(0.5);
    ASSERT_TRUE(pumpUntil([] { return !LeagueInfo::shared().leagueDataLoadFailed(); })) << ::testing::PrintToString(sentPaths());
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(profileRequests(), 2);
    EXPECT_EQ(LeagueInfo::shared().leagueIdentifier(), 12);
    EXPECT_EQ(LeagueInfo::shared().competitionIdentifier(), 101);
    EXPECT_EQ(login()->id_competizione(), 101);

    // Nothing failed any more: no retry, whether asked for or on the clock.
    const auto sent = server.requestCount();
    LeagueInfo::shared().retryLeagueDataLoad();
    dispatch::TestMode::advance(30);
    pumpUntil([] { return false; }, 0.3);
    EXPECT_EQ(server.requestCount(), sent);
}

// Which failures count: the options and a competition's detail do; a failed
// refresh of another league without reload does not, and a retry asked for
// while one is on its way sends nothing more.
TEST_F(LeagueRefreshTest, OnlyTheCurrentLeaguesFailedDownloadsAreRetried) {
    storeProfile(12, 1, {{101, "Campionato", false, 1, 5}});
    auto entry = storeEntry(12, "101", "t12");
    makeCurrent(*entry);
    auto other = storeEntry(40, "", "t40");
    routeDownloads(40, 1, {});
    ASSERT_TRUE(refreshAndWait(other.get(), false));
    EXPECT_FALSE(LeagueInfo::shared().leagueDataLoadFailed()) << "another league's options";

    struct Case {
        const char* what;
        double optionsStamp;
        bool detailStored;
    } cases[] = {{"the options", 8, true}, {"a competition's detail", 7, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        LeagueInfo::shared().reset(false);
        storeProfile(12, 1, {{101, "Campionato", false, 1, 5}});
        makeCurrent(*entry);
        storeStamps(12, 5, 6, 7);
        // The profile's 5 and the teams' 6 stay equal to the stored versions, because the routes
        // for those two still serve league 40's data from above.
        routeStamps(12, 5, 6, c.optionsStamp);
        server.route("/v1_lega/opzioni", Route(500, {}, "", "application/json"));
        server.route("/v2_legaCompetizioni/completa", Route(500, {}, "", "application/json"));
        if (c.detailStored) {
            auto detail = std::make_shared<RLM_CompetizioniDettaglio>();
            detail->id = 101;
            detail->state = 5;
            RealmManager::shared().saveObject(detail);
        }
        ASSERT_TRUE(refreshAndWait(nullptr, false));
        EXPECT_TRUE(LeagueInfo::shared().leagueDataLoadFailed());

        const auto before = server.requestCount();
        LeagueInfo::shared().retryLeagueDataLoad();
        LeagueInfo::shared().retryLeagueDataLoad();
        pumpUntil([&] { return server.requestCount() > before; });
        // The pump before this ends at the first new request; the extra wait lets a second version
        // check arrive if one was sent.
        pumpUntil([] { return false; }, 0.3);
        const auto paths = sentPaths();
        EXPECT_EQ(std::count(paths.begin() + static_cast<long>(before), paths.end(), "v1_lega/update"), 1)
            << "one refresh for the two asks";
        EXPECT_TRUE(LeagueInfo::shared().leagueDataLoadFailed()) << "still failing";
    }
}

} // namespace
} // namespace drovo::test
