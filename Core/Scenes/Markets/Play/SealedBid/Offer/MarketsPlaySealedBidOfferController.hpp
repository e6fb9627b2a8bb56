#pragma once
// The sealed-bid offer screen, a new offer or a change.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidScreen.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/Offer/MarketsPlaySealedBidOffer.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The offer screen ("Crea una nuova busta" / "Modifica busta"): the round's
// deadline, the player's card, the envelope indicator, the amount entry
// ("Offerta", never 0), the release promise, the button and, for a change,
// the navigation bar's delete button. A success toast closes the screen when
// it goes.
class CORE_EXPORT MarketsPlaySealedBidOfferController : public MarketsPlayKindBidScreenController {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidOfferController";
    explicit MarketsPlaySealedBidOfferController(std::shared_ptr<MarketsPlaySealedBidOfferViewModel> viewModel);
    ~MarketsPlaySealedBidOfferController() override;

    void viewDidLoad() override;
    void bindOutputs() override;
    std::optional<std::string> screenName() const override;
    // The navigation bar's delete button.
    void deleteOffer();
    static void registerLayout();

    std::weak_ptr<ui::View> endDateContainer;
    std::weak_ptr<ui::View> envelopeIndicatorContainer;
    std::weak_ptr<LabelMedium> envelopeIndicatorDescriptionLabel;
    const std::shared_ptr<MarketsPlaySealedBidOfferViewModel> viewModel;
};

} // namespace drovo
