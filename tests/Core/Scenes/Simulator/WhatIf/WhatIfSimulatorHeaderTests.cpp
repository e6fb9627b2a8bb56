// The what-if header over its gathered input: the simulated result between
// two teams, projections with one team or none, a resting or absent
// opponent, a ghost team and the edit screen's plain form.
#include <gtest/gtest.h>

#include <memory>

#include "Core/Model/League/Team.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResult.hpp"
#include "Core/Scenes/Simulator/MatchDetailSimulatorGetHeaderUseCase.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorHeaderViewModel.hpp"

namespace drovo::test {
namespace {

// The formation goes in as bare digits, "343", since placing the dashes is the header's work: the
// tests expect "3-4-3" back.
ProjectionsInfoResultTeam projected(const std::string& formation, double total) {
    ProjectionsInfoResultTeam team;
    team.formation = formation;
    team.totalPoints = total;
    return team;
}

// The position in the vector picks the side: the first entry is the home team, the second the away
// team. A shorter vector therefore means a projection that lacks a side, while the names "Lupi"
// and "Aquile" are set either way. The away state goes in second in teamStates, after a home side
// that is always normal.
MatchDetailSimulatorHeaderInput input(std::vector<ProjectionsInfoResultTeam> teams, bool withProjection = true,
                                      MatchTeamState away = MatchTeamState::normal) {
    MatchDetailSimulatorHeaderInput in;
    in.model.teamStates = {MatchTeamState::normal, away};
    in.homeTeam = Team{};
    in.homeTeam->id = 101;
    in.homeTeam->name = "Lupi";
    in.awayTeam = Team{};
    in.awayTeam->id = 202;
    in.awayTeam->name = "Aquile";
    // Without a projection the teams argument is ignored and the relay stays unset too, which is
    // the edit screen's form. With one, the result is "2-1" whatever the totals are, so a test can
    // tell the result from the points.
    if (withProjection) {
        auto projection = std::make_shared<ProjectionsInfoResult>();
        projection->teams = std::move(teams);
        projection->result = "2-1";
        in.projection = projection;
        in.actionsRelay = rx::PublishRelay<MatchDetailSimulatorActions>();
    }
    return in;
}

TEST(WhatIfHeader, TheSimulatedResultSitsBetweenTheTwoTeams) {
    auto header = MatchDetailSimulatorHeaderViewModel::make(input({projected("343", 72.0), projected("442", 68.5)}));
    EXPECT_EQ(header.homeFormation, "3-4-3");
    EXPECT_EQ(header.awayFormation, "4-4-2");
    EXPECT_EQ(header.goals, "2-1");
    // A whole total loses its decimals, 72.0 becoming "72", while 68.5 keeps its half.
    EXPECT_EQ(header.points, "72 - 68.5");
    EXPECT_FALSE(header.isPointsLabelHidden);
    EXPECT_TRUE(header.isVsViewHidden);
    EXPECT_FALSE(header.isEditButtonContainerHidden);
    EXPECT_FALSE(header.isSponsorContainerHidden);
    EXPECT_EQ(header.homeTeamName, "Lupi");
    EXPECT_EQ(header.awayTeamName, "Aquile");
    EXPECT_TRUE(header.actionsRelay);
}

TEST(WhatIfHeader, MissingProjectedTeamsShowDashes) {
    auto one = MatchDetailSimulatorHeaderViewModel::make(input({projected("343", 72.5)}));
    EXPECT_EQ(one.homeFormation, "3-4-3");
    EXPECT_EQ(one.awayFormation, "-");
    // The separator stays when a total is missing: "72.5", then " - ", then the dash that stands
    // for the away total. With both missing the same rule gives "- - -".
    EXPECT_EQ(one.points, "72.5 - -");
    // An empty list still carries a projection, because withProjection defaults to true. That
    // differs from input({}, false), which has none.
    auto none = MatchDetailSimulatorHeaderViewModel::make(input({}));
    EXPECT_EQ(none.homeFormation, "-");
    EXPECT_EQ(none.awayFormation, "-");
    EXPECT_EQ(none.points, "- - -");
}

TEST(WhatIfHeader, AnOpponentOutOfTheMatchHidesTheAwaySide) {
    for (auto state : {MatchTeamState::resting, MatchTeamState::absent}) {
        auto header = MatchDetailSimulatorHeaderViewModel::make(input({projected("343", 72.0)}, true, state));
        EXPECT_TRUE(header.isAwayTeamContainerHidden);
        EXPECT_EQ(header.goals, "72") << "the home total in place of the result";
        EXPECT_TRUE(header.isPointsLabelHidden);
        // The same state without a projection has no total to put in the middle, so the whole
        // middle container goes.
        auto editing = MatchDetailSimulatorHeaderViewModel::make(input({}, false, state));
        EXPECT_TRUE(editing.isMiddleContainerHidden);
    }
}

TEST(WhatIfHeader, AGhostTeamAndTheEditScreensPlainHeader) {
    // A ghost is still an opponent: its side stays visible, unlike a resting or absent one, but
    // "Ghost" replaces the name "Aquile" given by the input.
    auto ghost = MatchDetailSimulatorHeaderViewModel::make(input({projected("343", 72.0)}, true, MatchTeamState::ghost));
    EXPECT_EQ(ghost.awayTeamName, "Ghost");
    EXPECT_TRUE(ghost.awayShirtLogoViewModel.isGhost);
    EXPECT_FALSE(ghost.isAwayTeamContainerHidden);

    auto editing = MatchDetailSimulatorHeaderViewModel::make(input({}, false));
    EXPECT_TRUE(editing.isSponsorContainerHidden);
    EXPECT_TRUE(editing.isResultLabelsContainerHidden);
    EXPECT_TRUE(editing.isEditButtonContainerHidden);
    EXPECT_FALSE(editing.isVsViewHidden);
    EXPECT_FALSE(editing.actionsRelay) << "the edit screen's header sends nothing";
}

} // namespace
} // namespace drovo::test
