#pragma once
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/Rounds/MarketsCreateWizardRounds.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsCreateWizardSealedBidRoundsListCellViewModel {
    MarketsCreateWizardSealedBidRoundsListCellViewModel(const std::vector<MarketsCreateSealedBidRound>& rounds,
                                                        const std::vector<MarketsCreateSealedBidRound>& savedRounds,
                                                        MarketsCreateWizardActionRelay actionRelay);
    std::vector<MarketsCreateWizardSealedBidRoundsListItemCellType> rows;
    std::string counter;
    rx::Observable<std::vector<MarketsCreateWizardSealedBidRoundsListItemCellType>> dataSource() const;
    rx::Observable<std::string> numberOfRounds() const;
};

} // namespace drovo
