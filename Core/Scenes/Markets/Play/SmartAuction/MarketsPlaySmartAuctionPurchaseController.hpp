/*
 * Declares the screen for the smart auction's free agents. The list itself comes from
 * MarketsPlayBidPurchaseController; this class names the screen for the base and for analytics,
 * and reports when it is left.
 */
#pragma once
// The smart auction's purchase list.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionPurchase.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionPurchaseController : public MarketsPlayBidPurchaseController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionPurchaseController";
    explicit MarketsPlaySmartAuctionPurchaseController(std::shared_ptr<MarketsPlaySmartAuctionPurchaseViewModel> viewModel);
    void viewDidDisappear(bool animated) override;
    // The name is fixed by the two template arguments, so it does not vary with the item or its
    // state.
    std::optional<std::string> screenName() const override {
        return analyticsName<MarketsType::smartAuction, MarketsScreen::freeAgency>();
    }

    // The same model the base receives, kept here under its concrete type.
    const std::shared_ptr<MarketsPlaySmartAuctionPurchaseViewModel> viewModel;
};

} // namespace drovo
