/*
 * Both constructors only hand the smart auction's title, sponsor section and player data to the
 * shared bid popup.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionCreatePopupController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionCreatePopupViewModel.hpp"

#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"

namespace drovo {

// The base takes the age limit after the role mode, not before the bid. Keep bid and isVelandra in
// order: they convert into each other silently, so a bid of 5 swapped with false would arrive as 0
// and true.
MarketsPlaySmartAuctionCreatePopupViewModel::MarketsPlaySmartAuctionCreatePopupViewModel(
    const MarketsPlayGenericFreeAgent& freeAgent, std::optional<std::int64_t> underAgeLimit, std::int64_t bid,
    bool isVelandra, const std::shared_ptr<SectionSponsorGetSponsorItemUseCase>& sponsorUseCase)
    : MarketsPlayBidPopupViewModel(freeAgent, freeAgent.teamAbbreviation, bid, isVelandra, underAgeLimit, sponsorUseCase,
                                   SectionSponsor::Section::smartAuctionMarket) {}

// The base is built first and gets the model unmoved; moving it there could leave viewModel null,
// as it is filled afterwards.
MarketsPlaySmartAuctionCreatePopupController::MarketsPlaySmartAuctionCreatePopupController(
    std::shared_ptr<MarketsPlaySmartAuctionCreatePopupViewModel> model)
    : MarketsPlayBidPopupController(typeName, "Asta creata con successo!", model), viewModel(std::move(model)) {}

} // namespace drovo
