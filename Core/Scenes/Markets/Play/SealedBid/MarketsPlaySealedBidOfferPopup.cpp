/*
 * Sets up the success popup for a new envelope by handing the shared bid popup its player, amount,
 * sponsor section and title; all other behaviour is inherited.
 */
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidOfferPopupController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidOfferPopupViewModel.hpp"

#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"

namespace drovo {

MarketsPlaySealedBidOfferPopupViewModel::MarketsPlaySealedBidOfferPopupViewModel(
    const MarketsPlayGenericFreeAgent& freeAgent, std::int64_t bid, bool isVelandra, std::optional<std::int64_t> underAgeLimit,
    const std::shared_ptr<SectionSponsorGetSponsorItemUseCase>& sponsorUseCase)
    : MarketsPlayBidPopupViewModel(freeAgent, freeAgent.teamName, bid, isVelandra, underAgeLimit, sponsorUseCase,
                                   SectionSponsor::Section::sealedBidsMarket) {}

// The base is initialised before the member, so it takes its copy of the pointer before `model` is
// moved into viewModel. Both then share one object.
MarketsPlaySealedBidOfferPopupController::MarketsPlaySealedBidOfferPopupController(
    std::shared_ptr<MarketsPlaySealedBidOfferPopupViewModel> model)
    : MarketsPlayBidPopupController(typeName, "Busta creata con successo!", model), viewModel(std::move(model)) {}

} // namespace drovo
