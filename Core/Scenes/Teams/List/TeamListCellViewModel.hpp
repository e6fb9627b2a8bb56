/*
 * Plain values for one team row, copied out of the stored team for the cell to display.
 */
#pragma once
#include <cstdint>
#include <string>

#include "CoreExport.hpp"

namespace drovo {

class RLM_Fantasquadre;

struct CORE_EXPORT TeamListCellViewModel {
    // A tap passes this on to open the team.
    std::int64_t teamId = 0;
    // The user's own team.
    bool isHighlited = false;
    std::string logoURL;
    std::string teamName;
    std::string managerName;
    std::string credits;
    std::string division;

    TeamListCellViewModel() = default;
    TeamListCellViewModel(const RLM_Fantasquadre& team, std::int64_t ownTeamId);

    bool operator==(const TeamListCellViewModel&) const = default;
};

} // namespace drovo
