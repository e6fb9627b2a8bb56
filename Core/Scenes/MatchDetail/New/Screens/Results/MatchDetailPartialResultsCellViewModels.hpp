#pragma once
// What the partial-results footer shows until a matchday is calculated: a
// title, each team's sum of grades (or stored votes) and fantasy total, for
// two teams the home-field factor row, the live badge and the two line-up
// lines under each team. Plain values, made once by the factories below.
#include <optional>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

struct MatchDetailStaticModel;

struct CORE_EXPORT MatchDetailSingleTeamPartialResultsCellViewModel {
    static constexpr const char* partialTitle = "Totale parziali";
    static constexpr const char* toBeCalculatedTitle = "Altri punteggi";

    std::string footerTitle = partialTitle;
    bool isPointsContainerHidden = false;
    bool isLiveLabelContainerHidden = true;
    std::string points{};
    std::string bonusPoints{};
    std::string lineupDescription{};
    std::string lineupDate{};

    // The stored sums of the first team ("-" without a detail or a sum).
    static MatchDetailSingleTeamPartialResultsCellViewModel stored(const MatchDetailStaticModel& staticModel);
    // The given texts, titled by `isToBeCalculated`.
    static MatchDetailSingleTeamPartialResultsCellViewModel live(const MatchDetailStaticModel& staticModel,
                                                               std::string points, std::string bonusPoints,
                                                               bool isToBeCalculated);
};

struct CORE_EXPORT MatchDetailDoubleTeamPartialResultsCellViewModel {
    std::string footerTitle = MatchDetailSingleTeamPartialResultsCellViewModel::partialTitle;
    bool isPointsContainerHidden = false;
    bool isFieldFactorContainerHidden = true;
    // 62 with the factor row shown, 0 without.
    double fieldFactorContainerHeight = 0;
    bool isLiveLabelContainerHidden = true;
    std::string homePoints{};
    std::string homeBonusPoints{};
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
                                                               std::optional<double> homeFactor,
                                                               bool isToBeCalculated, double homeGrades,
                                                               double homeTotal, double awayGrades, double awayTotal);
};

} // namespace drovo
