#pragma once
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRounds.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsCreateWizardRoundsListCellViewModel {
    // `savedRounds`: the rounds the started market already had; they cannot be deleted.
    MarketsCreateWizardRoundsListCellViewModel(const std::vector<MarketsCreateSmartAuctionRound>& rounds,
                                               const std::vector<MarketsCreateSmartAuctionRound>& savedRounds,
                                               MarketsCreateWizardActionRelay actionRelay);
    // One section (model "") of the rows: a placeholder row without rounds.
    std::vector<MarketsCreateWizardRoundsListItemCellType> rows;
    std::string counter;
    rx::Observable<std::vector<MarketsCreateWizardRoundsListItemCellType>> dataSource() const;
    rx::Observable<std::string> numberOfRounds() const;
};

} // namespace drovo
