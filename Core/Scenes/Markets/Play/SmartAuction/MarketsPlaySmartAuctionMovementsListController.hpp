#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsListViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionMovementsListController : public MarketsPlayMovementsListController {
public:
    explicit MarketsPlaySmartAuctionMovementsListController(
        std::shared_ptr<MarketsPlaySmartAuctionMovementsListViewModel> viewModel)
        : MarketsPlayMovementsListController(viewModel) {}
};

} // namespace drovo
