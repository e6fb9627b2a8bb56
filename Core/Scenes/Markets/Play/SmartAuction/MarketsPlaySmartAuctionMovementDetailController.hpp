#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementDetailViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionMovementDetailController : public MarketsPlayMovementDetailController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionMovementDetailController";
    // Its own name, not the shared screen's it builds on.
    std::string className() const override { return typeName; }
    explicit MarketsPlaySmartAuctionMovementDetailController(
        std::shared_ptr<MarketsPlaySmartAuctionMovementDetailViewModel> viewModel);
    void bindOutputs() override;
    void bindInputs() override;

    const std::shared_ptr<MarketsPlaySmartAuctionMovementDetailViewModel> smartAuctionViewModel;
};

} // namespace drovo
