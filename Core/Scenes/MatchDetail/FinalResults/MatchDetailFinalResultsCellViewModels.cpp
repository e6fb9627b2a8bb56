/*
 * Turns a match projection into the texts, colours and hidden flags of the final results cells,
 * with one constructor for a single team and one for two. Both build the bonus rows through
 * matchDetailOtherPoints, then read the teams by position, the first as home when there are two.
 * The two-team one also parses the result text to colour the scores.
 */
#include "Core/Scenes/MatchDetail/FinalResults/MatchDetailFinalResultsCellViewModels.hpp"

#include <charconv>
#include <optional>

#include "Core/Helper/FormationCode.hpp"
#include "Core/Helper/PointsText.hpp"
#include "Core/Scenes/Projections/ProjectionsInfoResult.hpp"
#include "Core/View/Components/AssetColor.hpp"
#include "Core/View/Components/ColorHex.hpp"

namespace drovo {

namespace {

std::optional<std::int64_t> finalResultsGoals(std::string_view text) {
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // The whole text must be one number: "2" gives 2, while "2 ", " 2", an empty text or a number
    // too large for 64 bits gives nothing.
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

} // namespace

std::vector<MatchDetailOtherPointsViewModel> matchDetailOtherPoints(const ProjectionsInfoResult& projection) {
    std::vector<MatchDetailOtherPointsViewModel> rows;
    const auto summary = projection.bonusSummary();
    // Walks the full list of bonuses, not the summary, so the rows keep that list's order and a
    // bonus missing from the summary adds none.
    for (auto bonus : allProjectionsInfoResultTeamBonuses()) {
        auto it = summary.find(bonus);
        if (it == summary.end()) continue;
        rows.push_back({title(bonus), pointsText(it->second.first), pointsText(it->second.second), it->second.isSingleTeam});
    }
    return rows;
}

MatchDetailSingleTeamFinalResultsCellViewModel::MatchDetailSingleTeamFinalResultsCellViewModel(
    const ProjectionsInfoResult& projection)
    : otherPointsViewModels(matchDetailOtherPoints(projection)) {
    isOtherPointsContainerHidden = otherPointsViewModels.empty();
    if (!projection.teams.empty()) {
        const auto& team = projection.teams[0];
        isFormationsContainerHidden = team.formationAfterCalculus == team.formation;
        points = pointsText(team.totalPoints);
        formation = dashedModule(team.formationAfterCalculus);
    }
    lineupDescription = projection.message;
    isLineupDateContainerHidden = projection.message.empty();
}

MatchDetailDoubleTeamFinalResultsCellViewModel::MatchDetailDoubleTeamFinalResultsCellViewModel(
    const ProjectionsInfoResult& projection)
    : otherPointsViewModels(matchDetailOtherPoints(projection)) {
    isOtherPointsContainerHidden = otherPointsViewModels.empty();
    const auto& teams = projection.teams;
    bool changed = false;
    if (!teams.empty()) {
        homePoints = pointsText(teams[0].totalPoints);
        homeFormation = dashedModule(teams[0].formationAfterCalculus);
        changed = changed || teams[0].formationAfterCalculus != teams[0].formation;
    }
    if (teams.size() > 1) {
        awayPoints = pointsText(teams[1].totalPoints);
        awayFormation = dashedModule(teams[1].formationAfterCalculus);
        changed = changed || teams[1].formationAfterCalculus != teams[1].formation;
    }
    // One changed formation is enough to show both.
    isFormationsContainerHidden = !changed;
    homeLineupDate = projection.message;
    isLineupsDateContainerHidden = projection.message.empty();
    const auto winner = colorFromHex("#63C617");
    const auto loser = ui::Color(226.0 / 255, 43.0 / 255, 43.0 / 255);
    // Set before the result is read: a missing dash, an unreadable score or a draw returns early
    // and leaves both sides in this colour.
    homePointsBackgroundColor = awayPointsBackgroundColor = assetColor("primary");
    // Splits at the first dash: "2-1" gives 2 and 1, so home gets the winner's colour and away the
    // loser's.
    auto cut = projection.result.find('-');
    if (cut == std::string::npos) return;
    auto home = finalResultsGoals(std::string_view(projection.result).substr(0, cut));
    auto away = finalResultsGoals(std::string_view(projection.result).substr(cut + 1));
    if (!home || !away || *home == *away) return;
    homePointsBackgroundColor = *home > *away ? winner : loser;
    awayPointsBackgroundColor = *home > *away ? loser : winner;
}

} // namespace drovo
