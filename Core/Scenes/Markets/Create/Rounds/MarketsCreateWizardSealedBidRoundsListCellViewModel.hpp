/*
 * Prepares sealed-bid rounds for their list cell: the rows and the counter are inherited from the
 * shared list template, and the constructor makes them from the rounds.
 */
#pragma once
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRoundsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardSealedBidRoundsListItemCellViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsCreateWizardSealedBidRoundsListCellViewModel
    : MarketsCreateWizardRoundsList<MarketsCreateWizardSealedBidRoundsListItemCellViewModel> {
    // A round also found in `savedRounds` belongs to the started market and cannot be deleted. The
    // relay is taken by value for the rows' actions.
    MarketsCreateWizardSealedBidRoundsListCellViewModel(const std::vector<MarketsCreateSealedBidRound>& rounds,
                                                        const std::vector<MarketsCreateSealedBidRound>& savedRounds,
                                                        MarketsCreateWizardActionRelay actionRelay);
};

} // namespace drovo
