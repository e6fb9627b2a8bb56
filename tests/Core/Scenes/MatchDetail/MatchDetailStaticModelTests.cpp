// The scene model of a match: which teams it shows for each kind of
// competition, and how a line-ups answer fills it in place.
#include <gtest/gtest.h>

#include "Core/Model/Competition/Competition.hpp"
#include "Core/Model/League/League.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"

namespace drovo {
namespace {

// The identifier is put together from the two team ids, so each pair of teams gets its own: 3 and
// 4 give "7_1_3_4". An id of -2 gives its side the ghost state and any other id the normal one, so
// 12 against -2 yields {normal, ghost}.
Match staticModelMatch(std::int64_t home, std::int64_t away) {
    Match m;
    m.primaryIdentifier = "7_1_" + std::to_string(home) + "_" + std::to_string(away);
    m.id = 1;
    m.firstTeamId = home;
    m.secondTeamId = away;
    // The same 7 that staticModelCompetition() gives as its id, so the match belongs to the
    // competition passed along with it.
    m.competitionId = 7;
    m.leagueDay = 12;
    m.teamsState = {home == -2 ? MatchTeamState::ghost : MatchTeamState::normal,
                    away == -2 ? MatchTeamState::ghost : MatchTeamState::normal};
    return m;
}

Competition staticModelCompetition(CompetitionType type) {
    Competition c;
    c.id = 7;
    c.type = type;
    return c;
}

// Only the ids are filled in, and the teams keep the order of the vector. The update tests depend
// on that order, since {9, 3} and {3, 9} are different answers to them. An empty vector gives a
// detail without teams.
MatchDetail staticModelDetail(const std::string& id, std::vector<std::int64_t> teams) {
    MatchDetail m;
    m.id = id;
    for (auto t : teams) {
        MatchDetailTeam team;
        team.id = t;
        m.teams.push_back(team);
    }
    return m;
}

FormationResponse staticModelAnswer(std::vector<MatchDetail> matches) {
    FormationResponse r;
    r.formations = std::move(matches);
    return r;
}

TEST(MatchDetailStaticModel, TheTeamsOfEachKindOfCompetition) {
    League league;
    league.id = 12;
    // The fourth argument comes out as isLive. The last one is the single team asked for, absent
    // here, so both sides are kept.
    auto plain = MatchDetailStaticModel::make(staticModelMatch(12, -2), staticModelCompetition(CompetitionType::calendar), league,
                                              true, std::nullopt);
    EXPECT_EQ(plain.teamIdentifiers, (std::vector<std::int64_t>{12, -2}));
    EXPECT_EQ(plain.teamStates, (std::pair{MatchTeamState::normal, MatchTeamState::ghost}));
    // A ghost opponent still counts as a side: -2 stays in the identifiers and the match is not a
    // one-team match.
    EXPECT_FALSE(plain.isOneTeamMatch);
    EXPECT_EQ(plain.battleRoyaleState.kind, MatchDetailBattleRoyalState::Kind::none);
    // update() has not run yet. A new model is loading, which differs from the unavailable that an
    // answer without the match leaves.
    EXPECT_EQ(plain.dataState, MatchDetailDataState::loading);
    // The day comes from the match and the league id from the League object; both are 12 in this
    // test.
    EXPECT_EQ(plain.leagueDay, 12);
    EXPECT_EQ(plain.leagueId, 12);
    EXPECT_TRUE(plain.isLive);

    // These three kinds set isOneTeamMatch with no team asked for, yet both ids stay in
    // teamIdentifiers. The flag tells a one-team match, not the length of the list.
    for (auto type : {CompetitionType::oneVersusAll, CompetitionType::formulaOne, CompetitionType::highlander}) {
        auto alone =
            MatchDetailStaticModel::make(staticModelMatch(3, 4), staticModelCompetition(type), league, false, std::nullopt);
        EXPECT_TRUE(alone.isOneTeamMatch);
        EXPECT_EQ(alone.teamIdentifiers, (std::vector<std::int64_t>{3, 4}));
    }

    // Team 12 is asked for in a battle royale. The list still has two entries, but the second is 0
    // in place of 30 and its state is absent, so a reader must not take the second id for a real
    // team.
    auto container = MatchDetailStaticModel::make(staticModelMatch(12, 30), staticModelCompetition(CompetitionType::battleRoyale),
                                                  league, false, 12);
    EXPECT_EQ(container.teamIdentifiers, (std::vector<std::int64_t>{12, 0}));
    EXPECT_TRUE(container.isOneTeamMatch);
    EXPECT_EQ(container.battleRoyaleState,
              (MatchDetailBattleRoyalState{MatchDetailBattleRoyalState::Kind::battleRoyaleContainer, 12}));
    EXPECT_EQ(container.teamStates, (std::pair{MatchTeamState::normal, MatchTeamState::absent}));
    // The second side's state for its own team.
    auto away = MatchDetailStaticModel::make(staticModelMatch(12, -2), staticModelCompetition(CompetitionType::battleRoyale),
                                             league, false, -2);
    // The team asked for is the match's second side, and its ghost state moves to the first place.
    // Taking the first side's state unseen would give normal here.
    EXPECT_EQ(away.teamStates, (std::pair{MatchTeamState::ghost, MatchTeamState::absent}));

    // Competition type, teams and league are those of the container case; only the missing last
    // argument differs, and it alone turns the result into a two-sided battleRoyaleMatch with 12
    // and 30 both kept.
    auto asMatch = MatchDetailStaticModel::make(staticModelMatch(12, 30), staticModelCompetition(CompetitionType::battleRoyale),
                                                league, false, std::nullopt);
    EXPECT_FALSE(asMatch.isOneTeamMatch);
    EXPECT_EQ(asMatch.battleRoyaleState.kind, MatchDetailBattleRoyalState::Kind::battleRoyaleMatch);
    EXPECT_EQ(asMatch.teamIdentifiers, (std::vector<std::int64_t>{12, 30}));
}

// One model takes four answers in a row, so each step starts from the state that the step before
// it left.
TEST(MatchDetailStaticModel, AnAnswerFillsTheModelInPlace) {
    League league;
    auto model = MatchDetailStaticModel::make(staticModelMatch(3, 9), staticModelCompetition(CompetitionType::calendar), league,
                                              false, std::nullopt);
    // An absent answer ends the loading state as well: the model becomes unavailable instead of
    // waiting on.
    model.update(std::nullopt);
    EXPECT_EQ(model.dataState, MatchDetailDataState::unavailable);
    model.update(staticModelAnswer({staticModelDetail("reversed", {9, 3})}));
    EXPECT_EQ(model.dataState, MatchDetailDataState::unavailable) << "the pair in the other order is not this match";
    // Both orders come in one answer, the wrong one first. The search has to pass over {9, 3} and
    // go on to {3, 9}.
    model.update(staticModelAnswer({staticModelDetail("reversed", {9, 3}), staticModelDetail("ours", {3, 9})}));
    EXPECT_EQ(model.dataState, MatchDetailDataState::loaded);
    // The checks below dereference all three details, so the test stops here if one is missing.
    ASSERT_TRUE(model.matchDetail && model.firstTeamDetail && model.secondTeamDetail);
    EXPECT_EQ(model.matchDetail->id, "ours");
    EXPECT_EQ(model.firstTeamDetail->id, 3);
    EXPECT_EQ(model.secondTeamDetail->id, 9);
    // A later answer without the match: unavailable, the line-ups stay.
    model.update(FormationResponse{});
    EXPECT_EQ(model.dataState, MatchDetailDataState::unavailable);
    EXPECT_EQ(model.matchDetail->id, "ours");
}

TEST(MatchDetailStaticModel, ABattleRoyaleForOneTeamTakesThatTeamOnly) {
    League league;
    auto model = MatchDetailStaticModel::make(staticModelMatch(12, 30), staticModelCompetition(CompetitionType::battleRoyale),
                                              league, false, 12);
    // The pair lists 30 before 12 and is still found: with one team asked for, that team alone
    // decides, wherever it stands in the entry. The entry with 4 and 5 lacks 12 and is passed
    // over.
    model.update(staticModelAnswer({staticModelDetail("other", {4, 5}), staticModelDetail("pair", {30, 12})}));
    EXPECT_EQ(model.dataState, MatchDetailDataState::loaded);
    EXPECT_EQ(model.matchDetail->id, "pair");
    ASSERT_TRUE(model.firstTeamDetail);
    // Team 12 is second in the entry but lands in the first detail. Team 30 is in the entry too,
    // yet the second detail stays empty because only one team is shown.
    EXPECT_EQ(model.firstTeamDetail->id, 12);
    EXPECT_FALSE(model.secondTeamDetail);
    // An entry holding nothing but team 12 serves as well as the pair did, and it replaces the
    // details of the earlier answer.
    model.update(staticModelAnswer({staticModelDetail("alone", {12})}));
    EXPECT_EQ(model.matchDetail->id, "alone");
    EXPECT_EQ(model.firstTeamDetail->id, 12);
}

TEST(MatchDetailStaticModel, AMatchOfOneSideFindsItByThatSide) {
    League league;
    // The first side's id is 0, which leaves 7 as the one team to search by.
    auto model = MatchDetailStaticModel::make(staticModelMatch(0, 7), staticModelCompetition(CompetitionType::calendar), league,
                                              false, std::nullopt);
    // The entry without teams comes first and must not be taken as a match for the side that has
    // none.
    model.update(staticModelAnswer({staticModelDetail("none", {}), staticModelDetail("seven", {7})}));
    EXPECT_EQ(model.dataState, MatchDetailDataState::loaded);
    // Team 7 is the match's second side, but as the only line-up it fills the first detail and
    // leaves the second empty.
    EXPECT_EQ(model.firstTeamDetail->id, 7);
    EXPECT_FALSE(model.secondTeamDetail);
}

} // namespace
} // namespace drovo
