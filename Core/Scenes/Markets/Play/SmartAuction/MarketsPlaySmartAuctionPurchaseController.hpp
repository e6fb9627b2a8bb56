#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchaseViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionPurchaseController : public MarketsPlayBidPurchaseController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionPurchaseController";
    explicit MarketsPlaySmartAuctionPurchaseController(std::shared_ptr<MarketsPlaySmartAuctionPurchaseViewModel> viewModel);
    void viewDidDisappear(bool animated) override;
    std::optional<std::string> screenName() const override { return "mkt_auc_freeagency"; }

    const std::shared_ptr<MarketsPlaySmartAuctionPurchaseViewModel> viewModel;
};

} // namespace drovo
