/*
 * Declares the free-agent purchase screen of a sealed-bid market as a thin layer over the shared
 * bid purchase controller, adding a typed view model, a screen name and a hook for when the screen
 * goes away.
 */
#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidPurchaseViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPurchaseController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySealedBidPurchaseController : public MarketsPlayBidPurchaseController {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidPurchaseController";
    explicit MarketsPlaySealedBidPurchaseController(std::shared_ptr<MarketsPlaySealedBidPurchaseViewModel> viewModel);
    void viewWillDisappear(bool animated) override;
    std::optional<std::string> screenName() const override { return "mkt_bid_freeagency"; }

    // Const, so the screen keeps the same model for its whole life.
    const std::shared_ptr<MarketsPlaySealedBidPurchaseViewModel> viewModel;
};

} // namespace drovo
