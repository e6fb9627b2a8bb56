/*
 * Describes one change to the per-team entries as a plain value, to be sent through a relay and
 * applied by the reducer. The factories keep `kind` and the fields it needs in step.
 */
#pragma once
#include <cstdint>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The page item the purchases cell and the per-team list send with.
CORE_EXPORT MarketsCreateWizardPageItemPtr marketsCreateQuotationPurchasesItem();

struct MarketsCreateQuotationTeamsSelectionAction {
    enum class Kind { addTeam, removeTeam, modifyTeamPurchases };
    Kind kind = Kind::addTeam;
    std::int64_t teamId = 0;
    // Stays 0 for adding and removing; the reducer gets the default number as its own argument.
    std::int64_t numberOfPurchases = 0;

    static MarketsCreateQuotationTeamsSelectionAction addTeam(std::int64_t id) { return {Kind::addTeam, id, 0}; }
    static MarketsCreateQuotationTeamsSelectionAction removeTeam(std::int64_t id) { return {Kind::removeTeam, id, 0}; }
    // For example, `modifyTeamPurchases(7, 3)` gives kind `modifyTeamPurchases`, id 7 and number
    // 3.
    static MarketsCreateQuotationTeamsSelectionAction modifyTeamPurchases(std::int64_t id, std::int64_t n) {
        return {Kind::modifyTeamPurchases, id, n};
    }
    bool operator==(const MarketsCreateQuotationTeamsSelectionAction&) const = default;
};

} // namespace drovo
