/*
 * Shows one team's or player's smart-auction movements by handing their view model, under its own
 * name, to the shared opening-detail controller.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementDetailViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionMovementDetailController : public MarketsPlayKindOpeningDetailController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionMovementDetailController";
    explicit MarketsPlaySmartAuctionMovementDetailController(
        std::shared_ptr<MarketsPlaySmartAuctionMovementDetailViewModel> viewModel);

    // The same object the base class receives, kept here under its market type so that no cast is
    // needed.
    const std::shared_ptr<MarketsPlaySmartAuctionMovementDetailViewModel> smartAuctionViewModel;
};

} // namespace drovo
