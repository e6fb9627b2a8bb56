#pragma once
// The popup shown once a new envelope has been accepted: "Busta creata con
// successo!", the player with his club's full name, the amount, and the
// sealed-bid sponsor picture (the bid markets' popup).
#include <cstdint>
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPopup.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySealedBidOfferPopupViewModel : public MarketsPlayBidPopupViewModel {
public:
    // The sponsor is the next of the sealed-bid slot "extra"; `teamAbbreviation` holds the club's full name.
    MarketsPlaySealedBidOfferPopupViewModel(const MarketsPlayGenericFreeAgent& player, std::int64_t bid, bool isVelandra,
                                            std::optional<std::int64_t> underAgeLimit,
                                            const std::shared_ptr<SectionSponsorGetSponsorItemUseCase>& sponsorUseCase);
};

class CORE_EXPORT MarketsPlaySealedBidOfferPopupController : public MarketsPlayBidPopupController {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidOfferPopupController";
    explicit MarketsPlaySealedBidOfferPopupController(std::shared_ptr<MarketsPlaySealedBidOfferPopupViewModel> viewModel);
    std::optional<std::string> screenName() const override { return "mkt_bid_open_success"; }

    const std::shared_ptr<MarketsPlaySealedBidOfferPopupViewModel> viewModel;
};

} // namespace drovo
