#pragma once
// The popup shown once an auction has been opened: "Asta creata con
// successo!", the player with his club's abbreviation, the opening bid, and
// the smart-auction sponsor picture (the bid markets' popup).
#include <cstdint>
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlayBidPopup.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionCreatePopupViewModel : public MarketsPlayBidPopupViewModel {
public:
    MarketsPlaySmartAuctionCreatePopupViewModel(const MarketsPlayGenericFreeAgent& freeAgent,
                                                std::optional<std::int64_t> underAgeLimit, std::int64_t bid,
                                                bool isVelandra,
                                                const std::shared_ptr<SectionSponsorGetSponsorItemUseCase>& sponsorUseCase);
};

class CORE_EXPORT MarketsPlaySmartAuctionCreatePopupController : public MarketsPlayBidPopupController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionCreatePopupController";
    explicit MarketsPlaySmartAuctionCreatePopupController(std::shared_ptr<MarketsPlaySmartAuctionCreatePopupViewModel> viewModel);
    std::optional<std::string> screenName() const override { return "mkt_auc_open_success"; }

    const std::shared_ptr<MarketsPlaySmartAuctionCreatePopupViewModel> viewModel;
};

} // namespace drovo
