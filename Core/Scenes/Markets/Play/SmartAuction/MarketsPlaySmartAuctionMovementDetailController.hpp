#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementDetailViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionMovementDetailController : public MarketsPlayMovementDetailController {
public:
    explicit MarketsPlaySmartAuctionMovementDetailController(
        std::shared_ptr<MarketsPlaySmartAuctionMovementDetailViewModel> viewModel);
    void bindOutputs() override;
    void bindInputs() override;

    const std::shared_ptr<MarketsPlaySmartAuctionMovementDetailViewModel> smartAuctionViewModel;
};

} // namespace drovo
