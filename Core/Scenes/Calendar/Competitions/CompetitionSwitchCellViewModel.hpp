/*
 * Carries one competition to its row in the list, and its identifier back out.
 */
#pragma once
#include <cstdint>
#include <string>

namespace drovo {

struct CompetitionSwitchCellViewModel {
    bool isSelected = false;
    std::string competitionName;
    std::int64_t competitionId = 0;
    bool operator==(const CompetitionSwitchCellViewModel&) const = default;
};

} // namespace drovo
