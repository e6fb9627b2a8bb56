/*
 * Builds the header's view model in one pass from the gathered input. Each side is first reduced
 * to a name and a badge according to its team state, then the hiding flags are set for one of two
 * cases: no projection yet, which shows the versus mark, or a projection, which shows formations
 * and a result. Whether the away side is out of the match changes both cases.
 */
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorHeaderViewModel.hpp"

#include "Core/Helper/Text/FormationCode.hpp"
#include "Core/Helper/Text/PointsText.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResult.hpp"
#include "Core/Scenes/Shared/Views/ShirtLogoBadge.hpp"
#include "Core/Scenes/Simulator/MatchDetailSimulatorGetHeaderUseCase.hpp"

namespace drovo {

namespace {

struct SimulatorHeaderSide {
    std::string name;
    ShirtLogoViewModel badge{};
};

// The state decides before the team does: a ghost side ignores any team passed in, and a resting
// or absent side stays blank. A normal side without a team is blank too.
SimulatorHeaderSide simulatorHeaderSide(MatchTeamState state, const std::optional<Team>& team) {
    switch (state) {
    case MatchTeamState::normal:
        if (!team) return {};
        return {team->name, makeShirtLogoViewModel(*team)};
    case MatchTeamState::ghost: return {"Ghost", makeShirtLogoViewModel(true)};
    case MatchTeamState::resting:
    case MatchTeamState::absent: return {};
    }
    return {};
}

} // namespace

MatchDetailSimulatorHeaderViewModel MatchDetailSimulatorHeaderViewModel::make(const MatchDetailSimulatorHeaderInput& input) {
    MatchDetailSimulatorHeaderViewModel header;
    auto home = simulatorHeaderSide(input.model.teamStates.first, input.homeTeam);
    auto away = simulatorHeaderSide(input.model.teamStates.second, input.awayTeam);
    header.homeTeamName = std::move(home.name);
    header.homeShirtLogoViewModel = std::move(home.badge);
    header.awayTeamName = std::move(away.name);
    header.awayShirtLogoViewModel = std::move(away.badge);
    const auto awayState = input.model.teamStates.second;
    const bool awayOut = awayState == MatchTeamState::resting || awayState == MatchTeamState::absent;
    header.isAwayTeamContainerHidden = awayOut;
    // Set before the early return below, so both cases carry the relay and the sponsor.
    header.actionsRelay = input.actionsRelay;
    header.sponsorItem = input.sponsorItem;

    if (!input.projection) {
        header.isSponsorContainerHidden = true;
        header.isResultLabelsContainerHidden = true;
        header.isPointsLabelHidden = true;
        header.isCheckContainerHidden = true;
        header.isEditButtonContainerHidden = true;
        // With no opponent there is nothing to compare, so the whole middle goes along with the
        // versus mark.
        header.isVsViewHidden = awayOut;
        header.isMiddleContainerHidden = awayOut;
        return header;
    }

    const auto& teams = input.projection->teams;
    // The list may hold fewer than two teams. A missing one becomes null, which the two lambdas
    // below turn into "-".
    const auto* homeTeam = teams.empty() ? nullptr : &teams[0];
    const auto* awayTeam = teams.size() < 2 ? nullptr : &teams[1];
    auto formation = [](const ProjectionsInfoResultTeam* team) { return team ? dashedModule(team->formation) : "-"; };
    auto total = [](const ProjectionsInfoResultTeam* team) { return team ? pointsText(team->totalPoints) : "-"; };
    header.isSponsorContainerHidden = false;
    header.isMiddleContainerHidden = false;
    header.isResultLabelsContainerHidden = false;
    header.isCheckContainerHidden = false;
    header.isEditButtonContainerHidden = false;
    header.isVsViewHidden = true;
    header.homeFormation = formation(homeTeam);
    header.awayFormation = formation(awayTeam);
    if (!awayOut) {
        header.goals = input.projection->result;
        header.points = total(homeTeam) + " - " + total(awayTeam);
        header.isPointsLabelHidden = false;
    } else {
        // Without an opponent the home total takes the place of the goals, and the points line is
        // emptied and hidden.
        header.goals = total(homeTeam);
        header.points.clear();
        header.isPointsLabelHidden = true;
    }
    return header;
}

} // namespace drovo
