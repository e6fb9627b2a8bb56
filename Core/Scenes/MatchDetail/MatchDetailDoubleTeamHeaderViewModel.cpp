/*
 * Computes the home side's bonus and writes the live result text with it.
 */
#include "Core/Scenes/MatchDetail/MatchDetailDoubleTeamHeaderViewModel.hpp"

#include "Core/Helper/Text/PointsText.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailGetFooterSectionUseCase.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"

namespace drovo {

std::optional<double> MatchDetailDoubleTeamHeaderViewModel::homeFieldFactor(std::int64_t matchDay,
                                                                            const std::string& roundCode) const {
    // The same rule as the scene's footer; identifier 0 reads the current competition.
    MatchDetailStaticModel model;
    model.competitionId = 0;
    model.match.leagueDay = matchDay;
    model.match.group = roundCode;
    return MatchDetailGetFooterSectionUseCase::homeFactor(model);
}

void MatchDetailDoubleTeamHeaderViewModel::updateResult(std::int64_t matchDay, const std::string& roundCode, double homePoints,
                                                        double awayPoints) {
    // The home points must come in without the factor, or it counts twice. A missing factor counts
    // as 0: with 70, a factor of 2 and 68.5 away, the totals passed on are 72 and 68.5.
    const double factor = homeTeamId == -2 ? 0 : homeFieldFactor(matchDay, roundCode).value_or(0);
    result = pointsText(homePoints + factor, awayPoints);
}

} // namespace drovo
