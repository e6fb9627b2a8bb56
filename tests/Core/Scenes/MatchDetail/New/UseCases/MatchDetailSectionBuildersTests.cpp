// The header, bench and footer builders both tabs rebuild on every poll,
// over a real database file (stored competitions and fantasy teams).
#include <gtest/gtest.h>

#include <cmath>
#include <tuple>

#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_CompetizioniDettaglio.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTestSupport.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailSharedActions.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailBenchHeaderView.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailDoubleTeamHeaderCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailSingleTeamHeaderCell.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Header/MatchDetailSingleTeamHeaderCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailDoubleTeamPartialResultsCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailSingleTeamPartialResultsCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetBenchSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetFooterSectionUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetHeaderSectionUseCase.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailTeamState.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListDoublePlayerCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListPlayerViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailListSinglePlayerCellViewModel.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo::test {
namespace {

using TeamLineupState = MatchDetailTeamState::State;
using PlayerKind = MatchDetailPlayerState::Kind;

// Builds line-ups and team details by hand and compares the text and flags that the section
// builders make of them. Live sides come from buildersTeam and stored sides from buildersDetail,
// while the home factor travels through the database: storeFactors saves competition 7 and the
// builders look it up by the id in the model. A test therefore has to store the factors before it
// calls a footer or header that should show them. Taps are followed through the fixture's relay,
// and the last test covers the background colours, which depend on the load state, the match state
// and the line-up dates.
MatchDetailPlayerData buildersPlayer(std::int64_t id, double grade = 56, double fantaGrade = 0,
                                     PlayerKind kind = PlayerKind::hasNotPlayedYet) {
    MatchDetailPlayerData p;
    p.id = id;
    p.name = "Player " + std::to_string(id);
    p.grade = grade;
    p.fantaGrade = fantaGrade;
    p.state = MatchDetailPlayerState::of(kind);
    return p;
}

// Ids run from 1 in line-up order, so the player at index 11 has id 12. The bench tests rely on
// this to tell which player a row shows.
MatchDetailTeamState buildersTeam(std::size_t players, TeamLineupState state = TeamLineupState::available,
                                  std::string formation = "343") {
    MatchDetailTeamState team;
    team.state = state;
    team.formation = std::move(formation);
    for (std::size_t i = 0; i < players; ++i) team.players.push_back(buildersPlayer(static_cast<std::int64_t>(i + 1)));
    return team;
}

// Gives each player a vote of 6, so eleven of them sum to 66, and sets the date that means no
// line-up was sent. A test that needs a sent line-up overwrites that date.
MatchDetailTeam buildersDetail(std::int64_t id, double totalPoints, std::size_t players = 0) {
    MatchDetailTeam team;
    team.id = id;
    team.totalPoints = totalPoints;
    team.lastModifyDate = MatchDetailTeam::noLineupDate;
    for (std::size_t i = 0; i < players; ++i) {
        MatchDetailPlayer p;
        p.id = static_cast<std::int64_t>(i + 1);
        p.vote = 6;
        team.players.push_back(p);
    }
    return team;
}

// Holds the footer and bench builders, which need no collaborators; the header builder takes three
// and is made in its own test.
class SectionBuildersTest : public MatchDetailTest {
protected:
    // The case tables fill these fields by position, so their order matters: {directClash, 1.5}
    // sets the type and the home factor and leaves the rest at the defaults.
    struct Factors {
        CompetitionType type = CompetitionType::calendar;
        double home = 2;
        double final = 0;
        std::int64_t participants = 8;
        std::int64_t legs = 2;
        bool odd = false;
    };
    // Saves under id 7, the competition that model() points at. Tests that store several variants
    // in a row count on the newest one being read back.
    static void storeFactors(const Factors& f) {
        auto detail = std::make_shared<RLM_CompetizioniDettaglio>();
        detail->id = 7;
        detail->id_lega = 12;
        detail->nome = "Competition 7";
        detail->tipo = toRaw(f.type);
        detail->fattore_campo = f.home;
        detail->fattore_campo_finale = f.final;
        detail->partecipanti = f.participants;
        detail->gironi = f.legs;
        detail->a_fattore_campo_dispari = f.odd;
        RealmManager::shared().saveObject(detail);
    }
    // A loaded match on league day 1 with no team details, so a test adds just the sides it wants
    // the builders to find.
    static MatchDetailStaticModel model(bool oneTeam = false) {
        MatchDetailStaticModel m;
        m.teamIdentifiers = {1, 2};
        m.competitionId = 7;
        m.match.leagueDay = 1;
        m.isOneTeamMatch = oneTeam;
        m.dataState = MatchDetailDataState::loaded;
        return m;
    }
    // Takes a pointer to member, so the same helper unpacks the one-team and the two-team footer
    // and deduces the model type from the field named by the caller. The expectations do not stop
    // the test, which is why an empty section returns null instead of being indexed.
    template <class Model>
    static std::shared_ptr<const Model> only(const MatchDetailSharedSection& section,
                                             std::shared_ptr<const Model> MatchDetailSharedCellType::*member) {
        EXPECT_EQ(section.model.kind, MatchDetailSharedSectionType::Kind::footer);
        EXPECT_EQ(section.items.size(), 1u);
        return section.items.empty() ? nullptr : section.items[0].*member;
    }

    MatchDetailGetFooterSectionUseCase footer;
    MatchDetailGetBenchSectionUseCase bench;
    rx::PublishRelay<MatchDetailSharedActions> relay;
};

TEST_F(SectionBuildersTest, HomeFactorFollowsTheCompetitionsFormatLegAndGroup) {
    // The expected value is optional because a factor of zero and no factor are different answers:
    // home 0 with final 2 gives 0, while home 0 with final 0 gives nothing.
    struct Case {
        Factors factors;
        std::int64_t leagueDay;
        std::string group;
        std::optional<double> expected;
    };
    // With 8 participants day 14 closes the second leg and day 15 opens the third. The odd flag
    // restores the factor there, as on day 20, and with two legs even day 40 keeps it. In the
    // group formats the letter picks the value: "T" takes the final factor in plain groups but
    // loses the factor when there is a decisive final, where "H" takes the final one. Direct
    // clashes stay with the home value of 2 and ignore the 3.
    const Case cases[] = {
        // 8 participants, 3 legs: 7 days a leg, the third plays without the factor.
        {{CompetitionType::calendar, 2, 0, 8, 3}, 14, "", 2},
        {{CompetitionType::calendar, 2, 0, 8, 3}, 15, "", std::nullopt},
        // 9 participants: 9 days a leg.
        {{CompetitionType::calendar, 2, 0, 9, 3}, 18, "", 2},
        {{CompetitionType::calendar, 2, 0, 9, 3}, 19, "", std::nullopt},
        {{CompetitionType::calendar, 2, 0, 8, 2}, 40, "", 2},
        {{CompetitionType::calendar, 2, 0, 8, 3, true}, 20, "", 2},
        // A detail without participants keeps the factor instead of dividing by nothing.
        {{CompetitionType::calendar, 2, 0, 0, 3}, 20, "", 2},
        {{CompetitionType::calendar, 0, 2, 8, 2}, 3, "", 0},
        {{CompetitionType::calendar, 0, 0, 8, 2}, 3, "", std::nullopt},
        {{CompetitionType::groups, 2, 3}, 1, "T", 3},
        {{CompetitionType::roundTripGroups, 2, 3}, 1, "A", 2},
        {{CompetitionType::roundTripGroupsWithDecisiveFinal, 2, 3}, 1, "T", std::nullopt},
        {{CompetitionType::roundTripGroupsWithDecisiveFinal, 2, 3}, 1, "H", 3},
        {{CompetitionType::roundTripGroupsWithDecisiveFinal, 2, 3}, 1, "B", 2},
        {{CompetitionType::directClash, 2, 3}, 1, "T", 2},
        {{CompetitionType::roundTripDirectClashWithDecisiveFinal, 2, 3}, 1, "T", std::nullopt},
        {{CompetitionType::roundTripDirectClashWithDecisiveFinal, 2, 3}, 1, "H", 2},
        {{CompetitionType::formulaOne, 2, 3}, 1, "", std::nullopt},
        {{CompetitionType::battleRoyale, 2, 3}, 1, "", std::nullopt},
    };
    for (const auto& c : cases) {
        // Must come before the call below, since homeFactor receives just the model and finds the
        // format in the database.
        storeFactors(c.factors);
        auto m = model();
        m.match.leagueDay = c.leagueDay;
        // The Serie A day plays no part: legs count the competition's own days.
        m.match.championshipDay = 38;
        m.match.group = c.group;
        EXPECT_EQ(MatchDetailGetFooterSectionUseCase::homeFactor(m), c.expected)
            << "type " << toRaw(c.factors.type) << " day " << c.leagueDay << " group " << c.group;
    }
    // No stored detail for the competition: no factor.
    auto unknown = model();
    unknown.competitionId = 99;
    EXPECT_EQ(MatchDetailGetFooterSectionUseCase::homeFactor(unknown), std::nullopt);
}

TEST_F(SectionBuildersTest, StoredFooterAddsTheFactorAndFallsBackWithoutDetails) {
    storeFactors({CompetitionType::directClash, 1.5});
    auto m = model();
    m.firstTeamDetail = buildersDetail(1, 70, 11);
    auto two = only(footer.executeStored(m), &MatchDetailSharedCellType::partialDoubleFooterModel);
    ASSERT_TRUE(two);
    // The stored total of 70 plus the factor of 1.5. The base points are summed apart from the
    // votes, eleven sixes making the 66 expected below.
    EXPECT_EQ(two->homeBonusPoints, "71.5");
    EXPECT_EQ(two->homeFieldFactor, "1.5");
    EXPECT_EQ(two->homePoints, "66");
    EXPECT_FALSE(two->isFieldFactorContainerHidden);
    EXPECT_EQ(two->fieldFactorContainerHeight, 62);
    // The second side has no detail, and the two-team footer prints that as 0 and not as a dash.
    EXPECT_EQ(two->awayPoints, "0");
    EXPECT_EQ(two->awayBonusPoints, "0");
    EXPECT_EQ(two->footerTitle, "Totale parziali");
    EXPECT_TRUE(two->isLiveLabelContainerHidden);

    // A home side that is not a normal team gets no factor.
    m.teamStates.first = MatchTeamState::ghost;
    two = only(footer.executeStored(m), &MatchDetailSharedCellType::partialDoubleFooterModel);
    EXPECT_TRUE(two->isFieldFactorContainerHidden);
    // The container's height drops from 62 to 0 together with the hidden flag, so both have to
    // change when the factor goes.
    EXPECT_EQ(two->fieldFactorContainerHeight, 0);
    EXPECT_EQ(two->homeFieldFactor, "0");
    // The factor leaves the total as well as its own label: back to 70 from 71.5.
    EXPECT_EQ(two->homeBonusPoints, "70");

    // Ten stored players have no starters' sum.
    m.firstTeamDetail = buildersDetail(1, 70, 10);
    // The live flag uncovers the live label, but executeStored keeps reading the stored detail
    // whatever the flag says.
    m.isLive = true;
    two = only(footer.executeStored(m), &MatchDetailSharedCellType::partialDoubleFooterModel);
    EXPECT_EQ(two->homePoints, "0");
    EXPECT_FALSE(two->isLiveLabelContainerHidden);
    m.isOneTeamMatch = true;
    auto one = only(footer.executeStored(m), &MatchDetailSharedCellType::partialSingleFooterModel);
    ASSERT_TRUE(one);
    // With one team a missing sum is a dash, where the two-team footer above prints 0 for the same
    // ten players. The total of 70 does not depend on the player count and stays.
    EXPECT_EQ(one->points, "-");
    EXPECT_EQ(one->bonusPoints, "70");
    // Without a detail there is no stored total to read either, so that text falls back to the
    // dash too.
    m.firstTeamDetail.reset();
    one = only(footer.executeStored(m), &MatchDetailSharedCellType::partialSingleFooterModel);
    EXPECT_EQ(one->bonusPoints, "-");
}

TEST_F(SectionBuildersTest, LiveFooterSumsPlayedStartersBelowTheMarkers) {
    storeFactors({CompetitionType::directClash, 2});
    // Players not replaced below keep the state of not having played yet, so they add nothing to
    // either sum.
    auto home = buildersTeam(13);
    home.players[0] = buildersPlayer(1, 6, 9, PlayerKind::hasPlayed);
    home.players[1] = buildersPlayer(2, 7, 6, PlayerKind::isPlaying);
    // He has played, yet neither the 55 nor the 100 may reach the sums: values that high are
    // markers and not marks.
    home.players[2] = buildersPlayer(3, 55, 100, PlayerKind::hasPlayed);
    // The state alone keeps this player and the next one out, since 6 and 6.5 are ordinary grades.
    home.players[3] = buildersPlayer(4, 6, 8, PlayerKind::didNotGetVote);
    home.players[4] = buildersPlayer(5, 6.5, 7, PlayerKind::deferred);
    // The twelfth never counts.
    home.players[11] = buildersPlayer(12, 6, 6, PlayerKind::hasPlayed);
    auto away = buildersTeam(11);
    away.players[0] = buildersPlayer(21, 5.5, 4.5, PlayerKind::hasPlayed);
    auto m = model();
    m.isLive = true;
    auto two = only(footer.executeLive(m, home, away), &MatchDetailSharedCellType::partialDoubleFooterModel);
    ASSERT_TRUE(two);
    // Grades 6 and 7 of the first two players. Their fantasy grades 9 and 6 make 15, and the
    // factor of 2 brings the bonus total below to 17.
    EXPECT_EQ(two->homePoints, "13");
    EXPECT_EQ(two->homeBonusPoints, "17");
    EXPECT_EQ(two->homeFieldFactor, "2");
    EXPECT_EQ(two->awayPoints, "5.5");
    EXPECT_EQ(two->awayBonusPoints, "4.5");
    EXPECT_EQ(two->footerTitle, "Totale parziali");
    EXPECT_FALSE(two->isLiveLabelContainerHidden);
    // The same arguments as the live footer, but under another title, so a caller has to choose
    // the method by the match state.
    EXPECT_EQ(
        only(footer.executeToBeCalculated(m, home, away), &MatchDetailSharedCellType::partialDoubleFooterModel)->footerTitle,
        "Altri punteggi");

    // A hidden home line-up counts nothing and carries no factor.
    home.state = TeamLineupState::hidden;
    two = only(footer.executeLive(m, home, away), &MatchDetailSharedCellType::partialDoubleFooterModel);
    EXPECT_EQ(two->homePoints, "0");
    EXPECT_EQ(two->homeBonusPoints, "0");
    EXPECT_TRUE(two->isFieldFactorContainerHidden);

    // One team: no factor even where the competition has one.
    m.isOneTeamMatch = true;
    // The former away side goes in first, because a one-team footer shows its first argument. Its
    // 4.5 would read 6.5 if the stored factor of 2 were added.
    auto one = only(footer.executeLive(m, away, {}), &MatchDetailSharedCellType::partialSingleFooterModel);
    ASSERT_TRUE(one);
    EXPECT_EQ(one->points, "5.5");
    EXPECT_EQ(one->bonusPoints, "4.5");
}

TEST_F(SectionBuildersTest, LineupsOnlyFooterNeedsALineupDate) {
    auto m = model();
    m.firstTeamDetail = buildersDetail(1, 0);
    m.secondTeamDetail = buildersDetail(2, 0);
    // Both details carry the no-line-up date, and the answer is an empty optional, not a section
    // without items.
    EXPECT_FALSE(footer.executeLineupsOnly(m));
    m.secondTeamDetail->lastModifyDate = "2026-03-01T12:30:00";
    // The expectations below unwrap both the line-up date and its description with value(), which
    // throws on an empty optional, so this detail has to yield the two of them.
    m.secondTeamDetail->actionType = 1;
    auto section = footer.executeLineupsOnly(m);
    ASSERT_TRUE(section);
    auto two = only(*section, &MatchDetailSharedCellType::partialDoubleFooterModel);
    ASSERT_TRUE(two);
    EXPECT_TRUE(two->isPointsContainerHidden);
    EXPECT_TRUE(two->isFieldFactorContainerHidden);
    EXPECT_EQ(two->fieldFactorContainerHeight, 0);
    // The footer appears as soon as one side has a date, and the side without one gets an empty
    // text.
    EXPECT_EQ(two->homeLineupDate, "");
    EXPECT_EQ(two->awayLineupDate, m.secondTeamDetail->lineupDate().value());
    EXPECT_EQ(two->awayLineupDescription, m.secondTeamDetail->lineupDescription().value());
    EXPECT_EQ(two->homeBonusPoints, "");
    // One team reads only its own detail.
    m.isOneTeamMatch = true;
    // The first detail still has no date, so the second side's date no longer earns a footer.
    EXPECT_FALSE(footer.executeLineupsOnly(m));
}

TEST_F(SectionBuildersTest, HeaderFormationTextsByCalendarAndLineupState) {
    auto m = model();
    struct Case {
        MatchTeamState calendar;
        TeamLineupState lineup;
        bool hasDetail;
        std::string expected;
    };
    // The calendar state is decided before the line-up state: resting, ghost and absent give their
    // own text beside an available line-up, and a ghost shows 3-4-3 although the team passed in
    // plays 4411. A normal side goes on to its line-up, where "non schierata" also needs a stored
    // detail. A formation is split digit by digit, so 4411 becomes 4-4-1-1.
    const Case cases[] = {
        {MatchTeamState::resting, TeamLineupState::available, true, "riposo"},
        {MatchTeamState::ghost, TeamLineupState::available, true, "3-4-3"},
        {MatchTeamState::absent, TeamLineupState::available, true, ""},
        {MatchTeamState::normal, TeamLineupState::unavailable, true, "non schierata"},
        {MatchTeamState::normal, TeamLineupState::unavailable, false, ""},
        {MatchTeamState::normal, TeamLineupState::hidden, true, "invisibile"},
        {MatchTeamState::normal, TeamLineupState::available, true, "4-4-1-1"},
    };
    for (const auto& c : cases) {
        m.teamStates = {MatchTeamState::normal, c.calendar};
        m.secondTeamDetail = c.hasDetail ? std::optional<MatchDetailTeam>(buildersDetail(2, 0)) : std::nullopt;
        // The final false asks for the second side, which is the one whose calendar state and
        // detail the loop varies.
        EXPECT_EQ(MatchDetailGetHeaderSectionUseCase::formationText(m, buildersTeam(11, c.lineup, "4411"), false), c.expected);
    }
}

TEST_F(SectionBuildersTest, HeaderScoresLiveWithTheHomeFactorAndFinalWithTheTotals) {
    storeFactors({CompetitionType::directClash, 2});
    storeTeam(1, "Home FC");
    // None of the three collaborators is given; the headers read in this test are built without
    // them.
    MatchDetailGetHeaderSectionUseCase header(nullptr, nullptr, nullptr);
    auto home = buildersTeam(11);
    home.players[0] = buildersPlayer(1, 6, 9, PlayerKind::hasPlayed);
    home.players[1] = buildersPlayer(2, 7, 6, PlayerKind::isPlaying);
    home.players[2] = buildersPlayer(3, 55, 3, PlayerKind::hasPlayed);
    auto away = home;
    auto m = model();
    auto section = header.execute(m, MatchDetailMatchState::live, home, away, relay, true);
    EXPECT_EQ(section.model.kind, MatchDetailSharedSectionType::Kind::header);
    ASSERT_EQ(section.items.size(), 1u);
    auto live = section.items[0].doubleTeamHeaderModel;
    ASSERT_TRUE(live);
    // Home is 9 + 6 plus the factor of 2, and away is the same 15 with no factor. The third
    // player's 3 stays out on both sides because his grade is the marker 55.
    EXPECT_EQ(live->partialResult, "17 - 15");
    EXPECT_EQ(live->homeTeamName, "Home FC");
    // Team 1 is the only one stored so far, so the second name falls back to a dash.
    EXPECT_EQ(live->awayTeamName, "-");
    EXPECT_EQ(live->homeFormation, "3-4-3");
    home.state = TeamLineupState::hidden;
    live = header.execute(m, MatchDetailMatchState::live, home, away, relay, true).items[0].doubleTeamHeaderModel;
    // Hiding the home line-up takes the factor with it: the score is 0 and not 2.
    EXPECT_EQ(live->partialResult, "0 - 15");

    m.firstTeamDetail = buildersDetail(1, 72.5);
    auto final = header.execute(m, MatchDetailMatchState::finalResult, home, away, relay, false).items[0].doubleTeamHeaderModel;
    ASSERT_TRUE(final);
    EXPECT_EQ(final->result, "");
    // The final score line uses the stored totals and no longer the players. The missing away
    // detail counts as 0, and the result above stays empty while there is no match detail.
    EXPECT_EQ(final->postResult, "72.5 - 0");
    m.secondTeamDetail = buildersDetail(2, 68);
    MatchDetail detail;
    detail.result = "1-1";
    m.matchDetail = detail;
    final = header.execute(m, MatchDetailMatchState::finalResult, home, away, relay, false).items[0].doubleTeamHeaderModel;
    EXPECT_EQ(final->result, detail.resultText());
    EXPECT_EQ(final->postResult, "72.5 - 68");
    // Once the match detail has a post result that can be turned into text, that text replaces the
    // two totals. The assertion below protects the dereference that follows.
    m.matchDetail->postResult = "5-4|R";
    ASSERT_TRUE(m.matchDetail->postResultText());
    final = header.execute(m, MatchDetailMatchState::finalResult, home, away, relay, false).items[0].doubleTeamHeaderModel;
    EXPECT_EQ(final->postResult, *m.matchDetail->postResultText());

    // One team: the battle royale's own team, live without the factor.
    storeTeam(2, "Second FC");
    m.isOneTeamMatch = true;
    m.battleRoyaleState = {MatchDetailBattleRoyalState::Kind::battleRoyaleContainer, 2};
    // The team takes the second calendar state: a ghost first side would hide its name.
    m.teamStates = {MatchTeamState::ghost, MatchTeamState::normal};
    auto single = header.execute(m, MatchDetailMatchState::live, away, {}, relay, true).items[0].singleTeamHeaderModel;
    ASSERT_TRUE(single);
    EXPECT_EQ(single->teamName, "Second FC");
    EXPECT_EQ(single->partialResult, "15");
}

TEST_F(SectionBuildersTest, BenchRowsPairTheTwoBenchesWhereTheStatesAllow) {
    // The first eleven players are starters, so 14 and 12 players leave benches of 3 and 1. The
    // longer bench sets the number of rows.
    auto rows = bench.doubleTeamBenchRows(buildersTeam(14), buildersTeam(12), false, MatchDetailMatchState::live, true);
    ASSERT_EQ(rows.size(), 3u);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        auto row = rows[i].listDoublePlayerModel;
        ASSERT_TRUE(row);
        EXPECT_EQ(rows[i].kind, MatchDetailSharedCellType::Kind::listDoublePlayer);
        EXPECT_EQ(row->homePlayerModel->id, static_cast<std::int64_t>(12 + i));
        // The away bench ends after the first row; from there on the player is hidden and the
        // empty view takes his place, so the two flags must stay opposite.
        EXPECT_EQ(row->isAwayPlayerHidden, i > 0);
        EXPECT_EQ(row->isAwayPlayerEmptyViewHidden, i == 0);
        EXPECT_FALSE(row->arePlayerImagesHidden);
        EXPECT_TRUE(row->isBottomLineVisible);
    }
    // Only the row at index 10 loses its bottom line.
    rows = bench.doubleTeamBenchRows(buildersTeam(23), buildersTeam(11), true, MatchDetailMatchState::live, true);
    // 23 players less 11 starters, against a second side with no bench at all.
    ASSERT_EQ(rows.size(), 12u);
    EXPECT_FALSE(rows[10].listDoublePlayerModel->isBottomLineVisible);
    EXPECT_TRUE(rows[11].listDoublePlayerModel->isBottomLineVisible);
    // The third argument is now true, and that hides the images even though the last one is still
    // true as in the first call.
    EXPECT_TRUE(rows[11].listDoublePlayerModel->arePlayerImagesHidden);

    // An absent side removes the rows even beside an available one, whereas a hidden side beside
    // an available one keeps them. A ghost can be paired with a hidden or an unavailable side, but
    // not with another ghost.
    const std::tuple<TeamLineupState, TeamLineupState, bool> pairs[] = {
        {TeamLineupState::available, TeamLineupState::absent, false},
        {TeamLineupState::ghost, TeamLineupState::ghost, false},
        {TeamLineupState::unavailable, TeamLineupState::hidden, false},
        {TeamLineupState::absent, TeamLineupState::available, false},
        {TeamLineupState::hidden, TeamLineupState::ghost, true},
        {TeamLineupState::ghost, TeamLineupState::unavailable, true},
        {TeamLineupState::available, TeamLineupState::hidden, true},
    };
    // Both teams have exactly one bench player in each pair, so an empty result has to come from
    // the states and not from a lack of players.
    for (const auto& [first, second, shown] : pairs)
        EXPECT_EQ(
            bench
                .doubleTeamBenchRows(buildersTeam(12, first), buildersTeam(12, second), false, MatchDetailMatchState::live, false)
                .empty(),
            !shown);

    auto single = bench.singleTeamBenchRows(buildersTeam(13), false, MatchDetailMatchState::live, false);
    ASSERT_EQ(single.size(), 2u);
    // Here the third argument is false and the last one, also false, is what hides the image.
    EXPECT_TRUE(single[0].listSinglePlayerModel->isPlayerImageHidden);
    EXPECT_EQ(single[1].listSinglePlayerModel->playerModel.id, 13);
    EXPECT_TRUE(
        bench.singleTeamBenchRows(buildersTeam(13, TeamLineupState::hidden), false, MatchDetailMatchState::live, true).empty());
}

TEST_F(SectionBuildersTest, BenchHeaderSharesOnlyAnAvailableBench) {
    std::vector<MatchDetailSharedActions> sent;
    rx::DisposeBag bag;
    // The bag keeps the subscription alive, so each action that reaches the scene's relay is
    // recorded until the test ends.
    bag.insert(relay.asObservable().subscribe([&](const MatchDetailSharedActions& a) { sent.push_back(a); }));
    // The first side is hidden and has no players; the second one's available line-up, with two on
    // the bench, is enough for the label and the share button.
    auto model = bench.benchHeader(buildersTeam(0, TeamLineupState::hidden), buildersTeam(13), false, MatchDetailMatchState::live,
                                   true, relay);
    EXPECT_FALSE(model.isShareButtonHidden);
    EXPECT_FALSE(model.isBenchLabelHidden);
    EXPECT_EQ(model.topSpace, 50);
    // Sent through the relay stored in the returned model, so the count shows that it leads to the
    // scene's own relay.
    model.actionRelay.accept(MatchDetailSharedActions::shareTapped(true));
    EXPECT_EQ(sent.size(), 1u);
    // Eleven players leave nobody on the bench, so the label goes, but sharing follows the line-up
    // state and stays possible.
    model = bench.benchHeader(buildersTeam(0, TeamLineupState::hidden), buildersTeam(11), false, MatchDetailMatchState::live,
                              false, relay);
    EXPECT_TRUE(model.isBenchLabelHidden);
    EXPECT_FALSE(model.isShareButtonHidden);
    EXPECT_EQ(model.topSpace, 22);
    // Nothing available: everything hidden and the scene's relay never reached.
    model = bench.benchHeader(buildersTeam(13, TeamLineupState::hidden), buildersTeam(13), true, MatchDetailMatchState::live,
                              false, relay);
    // With the third argument true the second side is left out of account: its thirteen available
    // players do not bring the button back.
    EXPECT_TRUE(model.isShareButtonHidden);
    EXPECT_TRUE(model.isButtonsContainerHidden);
    EXPECT_TRUE(model.isBenchLabelHidden);
    model.actionRelay.accept(MatchDetailSharedActions::shareTapped(false));
    EXPECT_EQ(sent.size(), 1u);
}

TEST_F(SectionBuildersTest, BackgroundIsLighterUntilALineupIsSent) {
    MatchDetailGetBackgroundColorsUseCase colors;
    // Rounds the light variant of the colour to whole steps from 0 to 255, so the comparisons
    // below are exact and free of floating-point noise.
    auto rgb = [](const ui::Color& c) {
        auto v = c.light();
        return std::tuple<long, long, long>{std::lround(v.red * 255), std::lround(v.green * 255), std::lround(v.blue * 255)};
    };
    using RGB = std::tuple<long, long, long>;
    auto m = model();
    // While the data is loading the second colour stays the lighter one, even for a live match.
    m.dataState = MatchDetailDataState::loading;
    auto out = colors.execute(m, MatchDetailMatchState::live);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(rgb(out[0]), (RGB{71, 200, 255}));
    EXPECT_EQ(rgb(out[1]), (RGB{252, 252, 255}));
    m.dataState = MatchDetailDataState::loaded;
    m.firstTeamDetail = buildersDetail(1, 0);
    EXPECT_EQ(rgb(colors.execute(m, MatchDetailMatchState::futureMatch)[1]), (RGB{252, 252, 255}));
    // A live match gets the darker colour with no line-up date at all; the date matters just for a
    // future match.
    EXPECT_EQ(rgb(colors.execute(m, MatchDetailMatchState::live)[1]), (RGB{232, 238, 250}));
    m.secondTeamDetail = buildersDetail(2, 0);
    // One dated side is enough to darken a future match, since the first detail still has no
    // line-up.
    m.secondTeamDetail->lastModifyDate = "2026-03-01T12:30:00";
    EXPECT_EQ(rgb(colors.execute(m, MatchDetailMatchState::futureMatch)[1]), (RGB{232, 238, 250}));
}

} // namespace
} // namespace drovo::test
