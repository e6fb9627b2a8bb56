#pragma once
#include <set>
#include <string>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRounds.hpp"

namespace drovo {

struct MarketsCreateWizardSealedBidRoundsListItemCellViewModel {
    MarketsCreateSealedBidRound item;
    std::string endFormattedDate;
    std::string startFormattedDate;
    std::set<MarketsPlayerRole> roles;
    bool isButtonEnabled = true;
    MarketsCreateWizardActionRelay actionRelay;
};

} // namespace drovo
