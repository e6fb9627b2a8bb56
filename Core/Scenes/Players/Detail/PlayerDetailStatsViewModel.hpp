#pragma once
// The season figures of the player card, as display texts, from the stored
// player and his classic statistics record (used in both game modes). A
// player is a goalkeeper here when his classic roles include P: conceded
// goals and saved penalties instead of scored ones.
#include <memory>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

class RLM_Calciatori;
class RLM_CalciatoriStatisticheClassic;

struct CORE_EXPORT PlayerDetailStatsViewModel {
    std::string assist;
    std::string averageFantavote;
    std::string averageVote;
    std::string goals;
    std::string goalsDescription;
    std::string yellows;
    std::string penaltyKicks;
    std::string penaltyDescription;
    std::string playedGames;
    std::string reds;
    std::string statisticsSeason;

    // Looks the record up in the shared database.
    static PlayerDetailStatsViewModel make(const RLM_Calciatori& player);
    // Without a record: "-" for the counts, "Gol" under the goals.
    static PlayerDetailStatsViewModel make(const RLM_Calciatori& player,
                                           const std::shared_ptr<const RLM_CalciatoriStatisticheClassic>& statistics);
};

} // namespace drovo
