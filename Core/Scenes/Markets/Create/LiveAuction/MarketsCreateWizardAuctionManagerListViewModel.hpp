#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardTeamsListCellViewModel.hpp"
#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardAuctionManagerListViewModel {
public:
    MarketsCreateWizardAuctionManagerListViewModel(MarketsCreateWizardActionRelay actionRelay,
                                                   std::optional<MarketsTeam> selectedManager, std::vector<MarketsTeam> teams);

    rx::Observable<std::vector<MarketsCreateWizardAuctionManagerListCellViewModel>> data() const;
    // `addManager` of the chosen team, or `noManager`.
    void commitSelection() const;

    rx::BehaviorRelay<std::optional<MarketsTeam>> selectedManager;
    rx::PublishRelay<std::int64_t> selectedManagerID;
    MarketsCreateWizardActionRelay actionRelay;
    rx::DisposeBag disposeBag;

private:
    std::vector<MarketsTeam> teams_;
};

} // namespace drovo
