
/*
 * Makes the footer values for one or two teams, from stored sums or from sums passed in. Small
 * helpers deal with the absent cases (no team detail, no vote sum, no factor) and are shared by
 * the factories, so these cases look the same in stored and live results. The single-team stored
 * factory formats its texts and hands them to live; the two-team factories each fill their own
 * model.
 */
#include "Core/Helper/Text/PointsText.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailDoubleTeamPartialResultsCellViewModel.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailSingleTeamPartialResultsCellViewModel.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"

namespace drovo {

namespace {

std::string partialResultsModelsOrEmpty(const std::optional<std::string>& text) { return text.value_or(""); }

struct PartialResultsModelsLineup {
    std::string description;
    std::string date;
};

// Without a team both texts are empty; with one, either text can still be empty on its own.
PartialResultsModelsLineup partialResultsModelsLineup(const std::optional<MatchDetailTeam>& team) {
    if (!team) return {};
    return {partialResultsModelsOrEmpty(team->lineupDescription()), partialResultsModelsOrEmpty(team->lineupDate())};
}

// The fallback covers both a missing team and a team without a vote sum. Callers choose it: "-"
// for the single-team footer, "0" for the two-team one. It must not be null, as it is turned into
// a std::string.
std::string partialResultsModelsVotes(const std::optional<MatchDetailTeam>& team, const char* fallback) {
    if (!team) return fallback;
    auto sum = team->startersVotesSum();
    return sum ? pointsText(*sum) : std::string(fallback);
}

// Sets the flag, height and text together so they cannot disagree. The test is for presence, not
// value: a factor of 0 still shows the row at height 62, while no factor hides it at height 0.
void partialResultsModelsFactor(MatchDetailDoubleTeamPartialResultsCellViewModel& model, std::optional<double> homeFactor) {
    model.isFieldFactorContainerHidden = !homeFactor;
    model.fieldFactorContainerHeight = homeFactor ? MatchDetailDoubleTeamPartialResultsCellViewModel::fieldFactorRowHeight : 0;
    model.homeFieldFactor = homeFactor ? pointsText(*homeFactor) : "0";
}

void partialResultsModelsLineups(MatchDetailDoubleTeamPartialResultsCellViewModel& model,
                                 const MatchDetailStaticModel& staticModel) {
    auto home = partialResultsModelsLineup(staticModel.firstTeamDetail);
    auto away = partialResultsModelsLineup(staticModel.secondTeamDetail);
    model.homeLineupDescription = std::move(home.description);
    model.homeLineupDate = std::move(home.date);
    model.awayLineupDescription = std::move(away.description);
    model.awayLineupDate = std::move(away.date);
}

} // namespace

MatchDetailSingleTeamPartialResultsCellViewModel MatchDetailSingleTeamPartialResultsCellViewModel::stored(
    const MatchDetailStaticModel& staticModel) {
    // Only the first team is read; a second team in the model is ignored.
    const auto& team = staticModel.firstTeamDetail;
    // The two texts fall back separately: a team without a vote sum shows "-" for points but still
    // shows its total. The false keeps the partial title.
    return live(staticModel, partialResultsModelsVotes(team, "-"), team ? pointsText(team->totalPoints) : "-", false);
}

MatchDetailSingleTeamPartialResultsCellViewModel MatchDetailSingleTeamPartialResultsCellViewModel::live(
    const MatchDetailStaticModel& staticModel, std::string points, std::string bonusPoints, bool isToBeCalculated) {
    MatchDetailSingleTeamPartialResultsCellViewModel model;
    model.footerTitle = isToBeCalculated ? toBeCalculatedTitle : partialTitle;
    // The badge follows the static model, not the factory used, so stored values of a live match
    // show it too.
    model.isLiveLabelContainerHidden = !staticModel.isLive;
    model.points = std::move(points);
    model.bonusPoints = std::move(bonusPoints);
    auto lineup = partialResultsModelsLineup(staticModel.firstTeamDetail);
    model.lineupDescription = std::move(lineup.description);
    model.lineupDate = std::move(lineup.date);
    return model;
}

MatchDetailDoubleTeamPartialResultsCellViewModel MatchDetailDoubleTeamPartialResultsCellViewModel::stored(
    const MatchDetailStaticModel& staticModel, std::optional<double> homeFactor) {
    MatchDetailDoubleTeamPartialResultsCellViewModel model;
    model.isLiveLabelContainerHidden = !staticModel.isLive;
    partialResultsModelsFactor(model, homeFactor);
    const auto& home = staticModel.firstTeamDetail;
    const auto& away = staticModel.secondTeamDetail;
    model.homePoints = partialResultsModelsVotes(home, "0");
    // The factor goes into this total only, not into homePoints. A total of 68.5 with a factor of
    // 2 gives 70.5; without a home detail the sum starts at 0, so the factor alone is shown.
    model.homeBonusPoints = pointsText((home ? home->totalPoints : 0) + homeFactor.value_or(0));
    model.awayPoints = partialResultsModelsVotes(away, "0");
    model.awayBonusPoints = away ? pointsText(away->totalPoints) : "0";
    partialResultsModelsLineups(model, staticModel);
    return model;
}

MatchDetailDoubleTeamPartialResultsCellViewModel MatchDetailDoubleTeamPartialResultsCellViewModel::live(
    const MatchDetailStaticModel& staticModel, std::optional<double> homeFactor, bool isToBeCalculated, double homeGrades,
    double homeTotal, double awayGrades, double awayTotal) {
    MatchDetailDoubleTeamPartialResultsCellViewModel model;
    model.footerTitle = isToBeCalculated ? MatchDetailSingleTeamPartialResultsCellViewModel::toBeCalculatedTitle
                                         : MatchDetailSingleTeamPartialResultsCellViewModel::partialTitle;
    model.isLiveLabelContainerHidden = !staticModel.isLive;
    partialResultsModelsFactor(model, homeFactor);
    model.homePoints = pointsText(homeGrades);
    // homeTotal is printed as it is. Adding the factor here would count it twice: 70.5 with a
    // factor of 2 would become 72.5.
    model.homeBonusPoints = pointsText(homeTotal);
    model.awayPoints = pointsText(awayGrades);
    model.awayBonusPoints = pointsText(awayTotal);
    // Line-up texts come from the static model in live results as well, since the caller passes
    // only numbers.
    partialResultsModelsLineups(model, staticModel);
    return model;
}

} // namespace drovo
