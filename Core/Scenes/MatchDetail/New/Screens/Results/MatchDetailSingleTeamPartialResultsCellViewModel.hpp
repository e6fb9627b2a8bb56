#pragma once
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
    static MatchDetailSingleTeamPartialResultsCellViewModel live(const MatchDetailStaticModel& staticModel, std::string points,
                                                                 std::string bonusPoints, bool isToBeCalculated);
};

} // namespace drovo
