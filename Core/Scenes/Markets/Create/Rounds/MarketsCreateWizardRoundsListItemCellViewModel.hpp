/*
 * Plain data for one smart-auction row: the round, its date already formatted, its roles and the
 * relay for the row's actions.
 */
#pragma once
#include <set>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRounds.hpp"

namespace drovo {

struct MarketsCreateWizardRoundsListItemCellViewModel {
    MarketsCreateSmartAuctionRound item;
    std::string formattedDate;
    std::set<MarketsPlayerRole> roles;
    // Stays true unless the code building the row clears it.
    bool isButtonEnabled = true;
    MarketsCreateWizardActionRelay actionRelay;
};

} // namespace drovo
