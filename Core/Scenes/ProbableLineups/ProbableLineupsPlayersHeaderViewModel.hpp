/*
 * Carries the names, formations and ids of both clubs, the match date as text and the relay that
 * reports team ids. The constructor takes the clubs as pointers because the section builder passes
 * null for a club it has no stored record of.
 */
#pragma once
#include <cstdint>
#include <string>

#include "CoreExport.hpp"
#include "Pictoran/DownloadableImageViewModel.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class RLM_Squadre;

struct CORE_EXPORT ProbableLineupsPlayersHeaderViewModel {
    std::string homeFormation, homeTeamName;
    std::int64_t homeTeamId = 0;
    std::string awayFormation, awayTeamName;
    std::int64_t awayTeamId = 0;
    std::string date;
    rx::PublishRelay<std::int64_t> teamRelay;

    ProbableLineupsPlayersHeaderViewModel(const RLM_Squadre* homeTeam, const std::string& homeFormation,
                                          const RLM_Squadre* awayTeam, const std::string& awayFormation, std::int64_t matchDate,
                                          rx::PublishRelay<std::int64_t> teamRelay);
};

} // namespace drovo
