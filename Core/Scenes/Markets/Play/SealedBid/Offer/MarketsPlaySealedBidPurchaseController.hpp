/*
 * Declares the purchase list screen of a sealed-bid market on top of the shared bid purchase
 * controller. It adds the screen's type name, its analytics name and its own step on disappearing.
 */
#pragma once
// The sealed-bid market's purchase list.
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidPurchase.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidPurchaseController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySealedBidPurchaseController : public MarketsPlayBidPurchaseController {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidPurchaseController";
    explicit MarketsPlaySealedBidPurchaseController(std::shared_ptr<MarketsPlaySealedBidPurchaseViewModel> viewModel);
    void viewWillDisappear(bool animated) override;
    std::optional<std::string> screenName() const override {
        return analyticsName<MarketsType::sealedBid, MarketsScreen::freeAgency>();
    }

    // Keeps the sealed-bid type; the base class works through the shared bid model only.
    const std::shared_ptr<MarketsPlaySealedBidPurchaseViewModel> viewModel;
};

} // namespace drovo
