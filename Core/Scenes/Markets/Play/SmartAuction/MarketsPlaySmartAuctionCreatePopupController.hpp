#pragma once
// The popup shown once an auction has been opened: "Asta creata con
// successo!", the player with his club's abbreviation, the opening bid, and
// the smart-auction sponsor picture (the bid markets' popup).
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPopupController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionCreatePopupViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionCreatePopupController : public MarketsPlayBidPopupController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionCreatePopupController";
    explicit MarketsPlaySmartAuctionCreatePopupController(std::shared_ptr<MarketsPlaySmartAuctionCreatePopupViewModel> viewModel);
    std::optional<std::string> screenName() const override { return "mkt_auc_open_success"; }

    const std::shared_ptr<MarketsPlaySmartAuctionCreatePopupViewModel> viewModel;
};

} // namespace drovo
