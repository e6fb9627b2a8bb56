/*
 * Fills the final results cells, for one team or two, from either a stored match or a projection.
 * The constructors format totals and formations, gather the bonus rows and set the flags that hide
 * containers with nothing to show. Stored matches and projections share the number format, the
 * value colours and the formation dashes, and the two-team constructors also share the goal
 * parsing that colours the totals. With a single team a bonus row hides its left value and shows
 * the team's own on the right.
 */
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsCellViewModels.hpp"

#include <array>
#include <charconv>
#include <cstdio>
#include <map>
#include <optional>
#include <set>
#include <string_view>
#include <tuple>

#include "Core/Helper/AssetColor.hpp"
#include "Core/Helper/Text/FormationCode.hpp"
#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Helper/Text/PointsText.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailDoubleTeamFinalResultsCellViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailFinalResultsOtherPointsViewModel.hpp"
#include "Core/Scenes/Shared/MatchDetail/MatchDetailSingleTeamFinalResultsCellViewModel.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResult.hpp"
#include "Core/View/Components/Style/ColorHex.hpp"

namespace drovo {

namespace {

// Accepts a whole number with optional spaces around it and nothing else. The end pointer has to
// reach the end of the text, so "2" and " 2 " give 2 while "2x", "2.5" and an empty text give no
// value.
std::optional<std::int64_t> finalResultsGoals(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    std::int64_t value = 0;
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
    return value;
}

// The pieces of `text` cut at `separator` that read as whole numbers.
std::vector<std::int64_t> finalResultsGoalList(std::string_view text, std::string_view separator) {
    // Pieces that are not numbers are dropped without a placeholder, so the list can be shorter
    // than the number of pieces. "2 - 1" cut at " - " gives 2 and 1, whereas "2 - x" gives only 2;
    // callers must check the size before relying on positions.
    std::vector<std::int64_t> goals;
    while (true) {
        auto cut = text.find(separator);
        if (auto goal = finalResultsGoals(text.substr(0, cut))) goals.push_back(*goal);
        if (cut == std::string_view::npos) break;
        text.remove_prefix(cut + separator.size());
    }
    return goals;
}

// Takes the light variant of a named asset colour, so the colours built here do not change with
// the appearance.
ui::Color finalResultsLight(const char* name) { return ui::Color(assetColor(name).light()); }

// The ten titles of the stored other points, by position, read once.
const std::array<std::string, 10>& finalResultsStoredTitles() {
    // A function-local static is built on the first call and kept, so the titles stay in the
    // language in use at that moment. The order of the names is the position in a team's other
    // points, and the list must keep as many entries as the array because the loop runs to the
    // array's size.
    static const std::array<std::string, 10> titles = [] {
        const char* names[] = {"other_points_admin_bonus_penalty",
                               "goalkeeper_modifier",
                               "defense_modifier",
                               "midfield_modifier",
                               "attack_modifier",
                               "fairplay_modifier",
                               "perfomance_modifier",
                               "captain_modifier",
                               "field_factor",
                               "office_reserve"};
        std::array<std::string, 10> out;
        for (std::size_t i = 0; i < out.size(); ++i) out[i] = localizedString(std::string("match_detail.") + names[i]);
        return out;
    }();
    return titles;
}

// No value means the team has no entry at that position, which is different from a stored zero: a
// zero is still printed, a missing value leaves the row's default text.
std::optional<double> finalResultsOtherPoint(const MatchDetailTeam& team, std::int64_t index) {
    if (index < 0 || static_cast<std::size_t>(index) >= team.otherPoints.size()) return std::nullopt;
    return team.otherPoints[static_cast<std::size_t>(index)];
}

// Rule of one stored side: the second module shown; changed when the first
// two differ, or when there is only one.
struct FinalResultsFormation {
    std::optional<std::string> shown;
    bool changed = false;
};

FinalResultsFormation finalResultsFormation(const std::optional<MatchDetailTeam>& team) {
    if (!team || !team->modules) return {};
    // The pieces are views into the team's own string, so they are valid only while the team is
    // left untouched.
    std::vector<std::string_view> pieces;
    std::string_view rest = *team->modules;
    while (true) {
        auto cut = rest.find(';');
        pieces.push_back(rest.substr(0, cut));
        if (cut == std::string_view::npos) break;
        rest.remove_prefix(cut + 1);
    }
    if (pieces.size() < 2) return {std::nullopt, true};
    // For "343;352" the shown module comes from "352" and the rule counts as changed; for
    // "343;343" it does not. A text without a semicolon never gets here, as it makes a single
    // piece.
    return {dashedModule(pieces[1]), pieces[0] != pieces[1]};
}

} // namespace

std::string MatchDetailFinalResultsOtherPointsViewModel::valueText(double value) {
    char buffer[64];
    // %g drops trailing zeros and keeps six significant digits: 1.0 prints as "1", 0.5 as "0.5"
    // and -1.5 as "-1.5".
    std::snprintf(buffer, sizeof buffer, "%g", value);
    return buffer;
}

ui::Color MatchDetailFinalResultsOtherPointsViewModel::valueColor(double value) {
    // Zero is dimmed to half opacity; bonuses and penalties both get the primary colour, as the
    // sign plays no part.
    return value != 0 ? finalResultsLight("primary") : finalResultsLight("onSurface").withAlpha(0.5);
}

MatchDetailFinalResultsOtherPointsViewModel MatchDetailFinalResultsOtherPointsViewModel::stored(const MatchDetailTeam& homeTeam,
                                                                                                const MatchDetailTeam* awayTeam,
                                                                                                std::int64_t index) {
    MatchDetailFinalResultsOtherPointsViewModel model;
    model.id = index;
    const auto& titles = finalResultsStoredTitles();
    // A position beyond the ten known titles still makes a row, only with the default title.
    if (index >= 0 && static_cast<std::size_t>(index) < titles.size()) model.title = titles[static_cast<std::size_t>(index)];
    auto side = [](std::optional<double> value, std::string& text, ui::Color& color) {
        if (!value) return;
        text = valueText(*value);
        color = valueColor(*value);
    };
    side(finalResultsOtherPoint(homeTeam, index), model.leftPointText, model.leftPointTextColor);
    model.leftPointHidden = awayTeam == nullptr;
    // Without an away team the home value is repeated on the right, the side that stays visible
    // once the left one is hidden.
    side(finalResultsOtherPoint(awayTeam ? *awayTeam : homeTeam, index), model.rightPointText, model.rightPointTextColor);
    return model;
}

MatchDetailFinalResultsOtherPointsViewModel MatchDetailFinalResultsOtherPointsViewModel::projection(
    ProjectionsInfoResultTeamBonus bonus, double homeValue, double awayValue, bool isSingleTeam) {
    MatchDetailFinalResultsOtherPointsViewModel model;
    model.id = static_cast<std::int64_t>(bonus);
    model.title = drovo::title(bonus);
    model.leftPointText = valueText(homeValue);
    model.leftPointTextColor = valueColor(homeValue);
    model.leftPointHidden = isSingleTeam;
    // Same rule as for stored rows: a single team's value moves to the visible right side and the
    // away value is ignored.
    const double right = isSingleTeam ? homeValue : awayValue;
    model.rightPointText = valueText(right);
    model.rightPointTextColor = valueColor(right);
    return model;
}

std::vector<MatchDetailFinalResultsOtherPointsViewModel> matchDetailOtherPoints(const ProjectionsInfoResult& projection) {
    std::vector<MatchDetailFinalResultsOtherPointsViewModel> rows;
    const auto summary = projection.bonusSummary();
    // Walks the full list of bonuses rather than the summary, so the rows follow that list's order
    // and bonuses absent from the summary are skipped.
    for (auto bonus : allProjectionsInfoResultTeamBonuses()) {
        auto it = summary.find(bonus);
        if (it == summary.end()) continue;
        rows.push_back(MatchDetailFinalResultsOtherPointsViewModel::projection(bonus, it->second.first, it->second.second,
                                                                               it->second.isSingleTeam));
    }
    return rows;
}

std::pair<ui::Color, ui::Color> MatchDetailDoubleTeamFinalResultsCellViewModel::pointsColors(
    const std::vector<std::int64_t>& goals) {
    const auto primary = finalResultsLight("primary");
    // Colours tell a winner from a loser only when exactly two goals were read and they differ. A
    // draw, or a result that did not parse into two numbers, gives both sides the primary colour.
    // Goals of 3 and 1 make the first side green and the second red.
    if (goals.size() != 2 || goals[0] == goals[1]) return {primary, primary};
    const auto winner = colorFromHex("#63C617");
    const auto loser = ui::Color(226.0 / 255, 43.0 / 255, 43.0 / 255);
    return goals[0] > goals[1] ? std::pair{winner, loser} : std::pair{loser, winner};
}

MatchDetailSingleTeamFinalResultsCellViewModel::MatchDetailSingleTeamFinalResultsCellViewModel(
    const MatchDetailStaticModel& staticModel) {
    isliveLabelHidden = !staticModel.isLive;
    const auto& team = staticModel.firstTeamDetail;
    // Without a team only the live flag is set and the other fields keep their defaults.
    if (!team) return;
    points = pointsText(team->totalPoints);
    auto rule = finalResultsFormation(team);
    formation = rule.shown;
    isFormationsContainerHidden = !rule.changed;
    auto description = team->lineupDescription();
    auto date = team->lineupDate();
    lineupDescription = description.value_or("");
    lineupDate = date.value_or("");
    // The flag looks at whether the values exist, not at the texts, so one of the two is enough to
    // show the container.
    isLineupDateContainerHidden = !description && !date;
    for (const auto& [index, value] : team->otherPointsByIndex())
        otherPointsViewModels.push_back(MatchDetailFinalResultsOtherPointsViewModel::stored(*team, nullptr, index));
    isOtherPointsContainerHidden = otherPointsViewModels.empty();
}

MatchDetailDoubleTeamFinalResultsCellViewModel::MatchDetailDoubleTeamFinalResultsCellViewModel(
    const MatchDetailStaticModel& staticModel) {
    isLiveLabelHidden = !staticModel.isLive;
    const auto& home = staticModel.firstTeamDetail;
    const auto& away = staticModel.secondTeamDetail;
    if (home) homePoints = pointsText(home->totalPoints);
    if (away) awayPoints = pointsText(away->totalPoints);
    auto homeRule = finalResultsFormation(home);
    auto awayRule = finalResultsFormation(away);
    homeFormation = homeRule.shown;
    awayFormation = awayRule.shown;
    // One side with a changed module is enough to show both formations.
    isFormationsContainerHidden = !homeRule.changed && !awayRule.changed;
    auto texts = [](const std::optional<MatchDetailTeam>& team) {
        std::pair<std::optional<std::string>, std::optional<std::string>> out;
        if (team) out = {team->lineupDescription(), team->lineupDate()};
        return out;
    };
    auto [homeDescription, homeDate] = texts(home);
    auto [awayDescription, awayDate] = texts(away);
    // With two teams a missing text becomes a dash, so the presence test below has to use the
    // optionals: the final texts no longer tell whether anything was there.
    homeLineupDescription = homeDescription.value_or("-");
    homeLineupDate = homeDate.value_or("-");
    awayLineupDescription = awayDescription.value_or("-");
    awayLineupDate = awayDate.value_or("-");
    isLineupsDateContainerHidden = !homeDescription && !homeDate && !awayDescription && !awayDate;
    std::vector<std::int64_t> goals;
    // Without match details the list stays empty and pointsColors falls back to the primary colour
    // for both sides.
    if (staticModel.matchDetail) goals = finalResultsGoalList(staticModel.matchDetail->finalResultText(), " - ");
    std::tie(homePointsBackgroundColor, awayPointsBackgroundColor) = pointsColors(goals);
    if (home) {
        // The set joins the positions of both teams, sorted and without repeats: home 0 and 2 with
        // away 2 and 5 give the rows 0, 2 and 5. A side lacking a position keeps its default text
        // in that row.
        std::set<std::int64_t> positions;
        for (const auto& entry : home->otherPointsByIndex()) positions.insert(entry.first);
        if (away)
            for (const auto& entry : away->otherPointsByIndex()) positions.insert(entry.first);
        for (auto index : positions)
            otherPointsViewModels.push_back(
                MatchDetailFinalResultsOtherPointsViewModel::stored(*home, away ? &*away : nullptr, index));
    }
    isOtherPointsContainerHidden = otherPointsViewModels.empty();
}

MatchDetailSingleTeamFinalResultsCellViewModel::MatchDetailSingleTeamFinalResultsCellViewModel(
    const ProjectionsInfoResult& projection)
    : otherPointsViewModels(matchDetailOtherPoints(projection)) {
    isOtherPointsContainerHidden = otherPointsViewModels.empty();
    if (!projection.teams.empty()) {
        const auto& team = projection.teams[0];
        // The formation after the calculation is the one shown; the container appears only when it
        // differs from the starting one.
        isFormationsContainerHidden = team.formationAfterCalculus == team.formation;
        points = pointsText(team.totalPoints);
        formation = dashedModule(team.formationAfterCalculus);
    } else {
        formation = "";
    }
    // A projection has one message for the whole result, and it takes the place of the line-up
    // description.
    lineupDescription = projection.message;
    isLineupDateContainerHidden = projection.message.empty();
    isliveLabelHidden = true;
}

MatchDetailDoubleTeamFinalResultsCellViewModel::MatchDetailDoubleTeamFinalResultsCellViewModel(
    const ProjectionsInfoResult& projection)
    : otherPointsViewModels(matchDetailOtherPoints(projection)) {
    isOtherPointsContainerHidden = otherPointsViewModels.empty();
    const auto& teams = projection.teams;
    bool changed = false;
    // Both start as a dash because the projection may hold fewer than two teams; a side without a
    // team keeps it.
    homeFormation = awayFormation = "-";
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
    isFormationsContainerHidden = !changed;
    // The message goes into the home date alone, and it alone decides whether the container shows.
    homeLineupDate = projection.message;
    isLineupsDateContainerHidden = projection.message.empty();
    // The separator has no spaces here, but each piece is trimmed, so "2-1" and "2 - 1" both give
    // 2 and 1.
    std::tie(homePointsBackgroundColor, awayPointsBackgroundColor) = pointsColors(finalResultsGoalList(projection.result, "-"));
    isLiveLabelHidden = true;
}

} // namespace drovo
