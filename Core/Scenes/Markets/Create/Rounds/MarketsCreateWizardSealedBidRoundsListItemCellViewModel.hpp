/*
 * Plain data for one sealed-bid row: the round, its start and end already formatted, its roles and
 * the relay for the row's actions.
 */
#pragma once
#include <set>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayerRole.hpp"

namespace drovo {

struct MarketsCreateWizardSealedBidRoundsListItemCellViewModel {
    MarketsCreateSealedBidRound item;
    std::string endFormattedDate;
    std::string startFormattedDate;
    std::set<MarketsPlayerRole> roles;
    // A row whose button must be off has to clear this.
    bool isButtonEnabled = true;
    MarketsCreateWizardActionRelay actionRelay;
};

} // namespace drovo
