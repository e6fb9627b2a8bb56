/*
 * Holds the display texts of one legend row; empty partial fields mean the row has no
 * partial-ranking entry.
 */
#pragma once
#include <string>

namespace drovo {

struct RankingLegendCellViewModel {
    std::string completeOrder;
    std::string completeCriterionName;
    std::string partialOrder;
    std::string partialCriterionName;
    bool operator==(const RankingLegendCellViewModel&) const = default;
};

} // namespace drovo
