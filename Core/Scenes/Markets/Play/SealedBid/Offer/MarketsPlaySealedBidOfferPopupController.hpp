/*
 * Shows that an envelope was accepted by leaving the popup's content and behaviour to the shared
 * bid popup controller, adding just a type name, an analytics screen name and a typed pointer to
 * the model.
 */
#pragma once
// The popup shown once a new sealed-bid envelope has been accepted.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOffer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidPopupController.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySealedBidOfferPopupController : public MarketsPlayBidPopupController {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidOfferPopupController";
    explicit MarketsPlaySealedBidOfferPopupController(std::shared_ptr<MarketsPlaySealedBidOfferPopupViewModel> viewModel);
    std::optional<std::string> screenName() const override {
        return analyticsName<MarketsType::sealedBid, MarketsScreen::openSuccess>();
    }

    // The same model the base receives, kept here under its own type.
    const std::shared_ptr<MarketsPlaySealedBidOfferPopupViewModel> viewModel;
};

} // namespace drovo
