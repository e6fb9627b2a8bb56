#pragma once
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsListRow.hpp"
#include "CoreExport.hpp"

namespace drovo {

// A list of rounds as its cell shows it: one section of the rows, and the
// counter.
template <class Row>
struct MarketsCreateWizardRoundsList {
    std::vector<MarketsCreateWizardRoundsListRow<Row>> rows;
    std::string counter;
};

// `savedRounds`: the rounds the started market already had; they cannot be deleted.
struct CORE_EXPORT MarketsCreateWizardRoundsListCellViewModel
    : MarketsCreateWizardRoundsList<MarketsCreateWizardRoundsListItemCellViewModel> {
    MarketsCreateWizardRoundsListCellViewModel(const std::vector<MarketsCreateSmartAuctionRound>& rounds,
                                               const std::vector<MarketsCreateSmartAuctionRound>& savedRounds,
                                               MarketsCreateWizardActionRelay actionRelay);
};

} // namespace drovo
