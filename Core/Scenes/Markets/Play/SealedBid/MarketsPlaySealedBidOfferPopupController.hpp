#pragma once
// The popup shown once a new envelope has been accepted: "Busta creata con
// successo!", the player with his club's full name, the amount, and the
// sealed-bid sponsor picture (the bid markets' popup).
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidOfferPopupViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPopupController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySealedBidOfferPopupController : public MarketsPlayBidPopupController {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidOfferPopupController";
    explicit MarketsPlaySealedBidOfferPopupController(std::shared_ptr<MarketsPlaySealedBidOfferPopupViewModel> viewModel);
    std::optional<std::string> screenName() const override { return "mkt_bid_open_success"; }

    const std::shared_ptr<MarketsPlaySealedBidOfferPopupViewModel> viewModel;
};

} // namespace drovo
