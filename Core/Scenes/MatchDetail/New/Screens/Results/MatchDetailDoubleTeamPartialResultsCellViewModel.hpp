/*
 * Holds the display values of the two-team footer, with the home-field factor on the home side
 * only. Both factories return a finished value and differ in where the sums come from: stored
 * reads them from the static model and adds the factor itself, while live formats the numbers it
 * is given.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/MatchDetail/New/Screens/Results/MatchDetailSingleTeamPartialResultsCellViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MatchDetailStaticModel;

struct CORE_EXPORT MatchDetailDoubleTeamPartialResultsCellViewModel {
    // stored leaves this default; live replaces it when scores are still to be calculated.
    std::string footerTitle = MatchDetailSingleTeamPartialResultsCellViewModel::partialTitle;
    bool isPointsContainerHidden = false;
    // Has to change together with fieldFactorContainerHeight, or a hidden row would keep its
    // space.
    bool isFieldFactorContainerHidden = true;
    // 62 with the factor row shown, 0 without.
    double fieldFactorContainerHeight = 0;
    bool isLiveLabelContainerHidden = true;
    std::string homePoints{};
    std::string homeBonusPoints{};
    // Both factories write "0" here when there is no factor; it is empty only in a default-made
    // value.
    std::string homeFieldFactor{};
    std::string homeLineupDescription{};
    std::string homeLineupDate{};
    std::string awayPoints{};
    std::string awayBonusPoints{};
    std::string awayLineupDescription{};
    std::string awayLineupDate{};

    static constexpr double fieldFactorRowHeight = 62;

    // The stored sums ("0" without a detail); the home total carries the factor.
    static MatchDetailDoubleTeamPartialResultsCellViewModel stored(const MatchDetailStaticModel& staticModel,
                                                                   std::optional<double> homeFactor);
    // Live sums; `homeTotal` already holds the factor.
    static MatchDetailDoubleTeamPartialResultsCellViewModel live(const MatchDetailStaticModel& staticModel,
                                                                 std::optional<double> homeFactor, bool isToBeCalculated,
                                                                 double homeGrades, double homeTotal, double awayGrades,
                                                                 double awayTotal);
};

} // namespace drovo
