/*
 * Turns a standings row into the texts and colours a cell shows. One constructor reads the stored
 * figures, the other takes recomputed totals and a rank from its caller; both share the helpers
 * for name, total colour, bonus and points visibility. Everything is resolved at construction,
 * including the team name and the highlight of the current team, so a later change to either needs
 * a new model.
 */
#include "Core/Scenes/Ranking/RankingCellViewModel.hpp"

#include <charconv>
#include <cmath>
#include <cstdio>

#include "Core/Manager/LeagueInfo/LeagueInfo.hpp"
#include "Core/Persistence/Schemas/Competitions/RLM_Competizioni_Squadre.hpp"
#include "Core/Persistence/Schemas/Leagues/RLM_Fantasquadre.hpp"

namespace drovo {

namespace {

// A team that is not in the store gets an empty name, and the row is still built.
std::string rankingCellTeamName(std::int64_t id) {
    auto team = RLM_Fantasquadre::find(id);
    return team ? team->nome() : std::string();
}

// The highest is tested first: when all totals are level and both limits hold that value, the rows
// come out green. The comparison is exact, so the limits must be the very values of the rows, not
// rounded ones.
ui::Color rankingCellTotalColor(double value, std::optional<double> highest, std::optional<double> lowest) {
    if (highest && *highest == value) return RankingCellViewModel::highestColor();
    if (lowest && *lowest == value) return RankingCellViewModel::lowestColor();
    return RankingCellViewModel::neutralColor();
}

// Bonus minus penalty: signed, "" when zero; the badge green above zero, else red.
void rankingCellBonus(RankingCellViewModel& row, const RLM_Competizioni_Squadre& team) {
    // With b 3 and pen 1.5 the text is "+1.5" on green; with 1 and 3 it is "-2" on red, the minus
    // coming from the number itself. At zero the colour is red as well, but the empty text makes
    // the cell hide the badge.
    const double v = team.b() - team.pen();
    row.bonus = v == 0 ? std::string() : (v > 0 ? "+" : "") + rankingNumberText(v);
    row.bonusColor = v > 0 ? RankingCellViewModel::highestColor() : RankingCellViewModel::lowestColor();
}

// An absent type compares unequal, so the points stay visible.
bool rankingCellOneVersusAll(std::optional<CompetitionType> type) { return type == CompetitionType::oneVersusAll; }

} // namespace

std::string rankingNumberText(double value) {
    // Infinities and NaN leave here, so that the steps below deal with finite values alone.
    if (!std::isfinite(value)) return std::to_string(value);
    char buffer[64];
    // 72.0 takes this branch and gives "72"; 65.75 goes on to the shortest form.
    if (value == std::trunc(value)) {
        std::snprintf(buffer, sizeof buffer, "%.0f", value);
        return buffer;
    }
    // Shortest fixed text that reads back as the same double.
    auto result = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed);
    // Fixed notation can outgrow the buffer: 1e-70 needs 72 characters, so it falls back to
    // "1e-70".
    if (result.ec != std::errc()) {
        std::snprintf(buffer, sizeof buffer, "%g", value);
        return buffer;
    }
    // to_chars writes no terminating zero, so the string is bounded by the returned end pointer.
    return std::string(buffer, result.ptr);
}

ui::Color RankingCellViewModel::highestColor() { return ui::Color(123 / 255.0, 204 / 255.0, 88 / 255.0); }
ui::Color RankingCellViewModel::lowestColor() { return ui::Color(255 / 255.0, 107 / 255.0, 101 / 255.0); }
ui::Color RankingCellViewModel::neutralColor() { return ui::Color(138 / 255.0, 144 / 255.0, 153 / 255.0); }

RankingCellViewModel::RankingCellViewModel(const RLM_Competizioni_Squadre& row, std::optional<CompetitionType> competitionType,
                                           std::optional<double> highest, std::optional<double> lowest) {
    teamIdentifier = row.id();
    // A team without a place (one that has played nothing yet) is stored at 0: it has no rank to show.
    position = row.pos() == 0 ? std::string("-") : std::to_string(row.pos());
    team = rankingCellTeamName(teamIdentifier);
    totalPoints = rankingNumberText(row.s_p());
    totalPointsColor = rankingCellTotalColor(row.s_p(), highest, lowest);
    points = rankingNumberText(row.p());
    pointsHidden = rankingCellOneVersusAll(competitionType);
    playedGames = std::to_string(row.g());
    rankingCellBonus(*this, row);
    isHighlighted = teamIdentifier == LeagueInfo::shared().teamIdentifier();
    nullGames = std::to_string(row.n());
    wonGames = std::to_string(row.v());
    lostGames = std::to_string(row.pr());
    goals = std::to_string(row.gf());
    goalsReceived = std::to_string(row.gs());
}

// Figures come from the statistics, but the bonus is still read from the stored row.
RankingCellViewModel::RankingCellViewModel(const RLM_Competizioni_Squadre& row,
                                           const std::optional<RankingDayCalculusModel>& statistics,
                                           std::optional<std::int64_t> rank, std::optional<CompetitionType> competitionType,
                                           std::optional<double> highest, std::optional<double> lowest) {
    teamIdentifier = row.id();
    team = rankingCellTeamName(teamIdentifier);
    position = rank ? std::to_string(*rank) : "-";
    if (statistics) {
        totalPoints = rankingNumberText(statistics->matchPoints);
        points = std::to_string(statistics->points);
        playedGames = std::to_string(statistics->playedGames);
        nullGames = std::to_string(statistics->nullGames);
        wonGames = std::to_string(statistics->wonGames);
        lostGames = std::to_string(statistics->lostGames);
        goals = std::to_string(statistics->goals);
        goalsReceived = std::to_string(statistics->goalsReceived);
        totalPointsColor = rankingCellTotalColor(statistics->matchPoints, highest, lowest);
    } else {
        // A row without statistics is grey even when highest or lowest is 0, since the limits are
        // not consulted here.
        totalPoints = points = playedGames = nullGames = wonGames = lostGames = goals = goalsReceived = "0";
        totalPointsColor = neutralColor();
    }
    pointsHidden = rankingCellOneVersusAll(competitionType);
    rankingCellBonus(*this, row);
    isHighlighted = teamIdentifier == LeagueInfo::shared().teamIdentifier();
}

} // namespace drovo
