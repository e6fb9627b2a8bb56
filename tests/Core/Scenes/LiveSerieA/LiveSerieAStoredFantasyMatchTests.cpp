// The standalone list's fantasy match: the user's match of the current
// Serie A matchday found in the database, then filled with its line-ups
// through the line-ups request of the loopback server.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "Core/Scenes/LiveSerieA/LiveSerieAViewModel.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo::test {
namespace {

// Checks which stored match the live list picks for the selected team and what it emits once
// line-ups are requested. SetUp stores two rounds of competition 7, and team 21 plays in both, so
// picking by team alone would not be enough: the timer's day 5 has to lead to round 12. The tests
// route a reply, subscribe through collect and compare the emitted models and the requests the
// loopback server saw.
class StoredFantasyMatch : public MatchDetailTest {
protected:
    void SetUp() override {
        MatchDetailTest::SetUp();
        storeCompetition(7, CompetitionType::calendar, 2,
                         {StoredDay(11, 4, true, {StoredMatch("7_11_21_23", 21, 23)}),
                          StoredDay(12, 5, false, {StoredMatch("7_12_24_25", 24, 25), StoredMatch("7_12_21_22", 21, 22)})});
        makeCurrent(7, CompetitionType::calendar);
        storeTimer(5, 19);
        selectLeague(21);
    }
    void TearDown() override {
        // The subscription ends before the base fixture is taken down, so no emission arrives
        // during the teardown.
        subscription.dispose();
        MatchDetailTest::TearDown();
    }
    // Returns what was emitted once `count` models have come and the queue has settled, so a
    // surplus emission shows up in the size. A timeout only records a failure and returns fewer
    // models, which is why callers assert the size before indexing.
    std::vector<LiveSerieAFantasyMatch> collect(std::size_t count) {
        std::vector<LiveSerieAFantasyMatch> models;
        subscription.dispose();
        subscription = LiveSerieAViewModel::storedFantasyMatch().subscribe(
            [&models](const LiveSerieAFantasyMatch& model) { models.push_back(model); });
        EXPECT_TRUE(pumpUntil([&] { return models.size() >= count; }));
        settle();
        return models;
    }
    rx::Disposable subscription;
};

TEST_F(StoredFantasyMatch, TheModelComesAtOnceThenWithItsLineups) {
    LineupTeamJson home;
    home.id = 21;
    home.players = {LineupPlayerJson{11, 1}, LineupPlayerJson{12, 2}};
    LineupTeamJson away;
    away.id = 22;
    away.players = {LineupPlayerJson{13, 2}};
    LineupTeamJson other;
    other.id = 24;
    // The first match in the reply holds only team 24, so taking the first entry instead of
    // looking for the teams would fail the checks below.
    server.route(
        "/v2_legaFormazioni/formazioniLive",
        Route(200, {}, lineupsReply({lineupMatchJson("a", {other}), lineupMatchJson("b", {home, away})}), "application/json"));
    const auto models = collect(2);
    ASSERT_EQ(models.size(), 2u);
    ASSERT_TRUE(models[0]);
    EXPECT_EQ(models[0], models[1]) << "the same model, filled in place";
    const auto& model = *models[1];
    EXPECT_EQ(model.match.primaryIdentifier, "7_12_21_22");
    EXPECT_TRUE(model.isLive);
    EXPECT_EQ(model.dataState, MatchDetailDataState::loaded);
    ASSERT_TRUE(model.firstTeamDetail && model.secondTeamDetail);
    EXPECT_EQ(model.firstTeamDetail->id, 21);
    EXPECT_EQ(model.firstTeamDetail->players.size(), 2u);
    EXPECT_EQ(model.secondTeamDetail->players[0].championshipTeamId, 2);
    ASSERT_EQ(server.requestCount(), 1u);
    const auto request = server.requests().front();
    EXPECT_EQ(request.path, "/v2_legaFormazioni/formazioniLive");
    // The round is asked for by 12, the number inside the match identifier, not by the timer's day
    // 5.
    EXPECT_EQ(request.query, "giornata=12&id_comp=7");
    EXPECT_EQ(request.header("app_key"), matchDetailAppKey);
    EXPECT_EQ(request.header("lega_token"), "league-token");
}

TEST_F(StoredFantasyMatch, AFailedRequestStillEmitsTheModelWithoutLineups) {
    server.route("/v2_legaFormazioni/formazioniLive", Route(500, {}, "down"));
    const auto models = collect(2);
    ASSERT_EQ(models.size(), 2u);
    ASSERT_TRUE(models[1]);
    // A 500 reply still yields a second emission, whose state tells a failed load from a pending
    // one.
    EXPECT_EQ(models[1]->dataState, MatchDetailDataState::unavailable);
    EXPECT_FALSE(models[1]->firstTeamDetail);
}

TEST_F(StoredFantasyMatch, NoMatchOfTheTeamInTheRoundGivesNone) {
    // Team 30 is in neither stored round, so a single empty value is emitted and the server is
    // never asked.
    selectLeague(30);
    const auto models = collect(1);
    ASSERT_EQ(models.size(), 1u);
    EXPECT_FALSE(models[0]);
    EXPECT_EQ(server.requestCount(), 0u);
}

} // namespace
} // namespace drovo::test
