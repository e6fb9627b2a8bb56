/*
 * Presents the offered teams as a single-choice list for the auction's manager, built on the
 * shared teams screen, which is given the model's `commitSelection` as its commit.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardAuctionManagerListViewModel.hpp"
#include "Core/Scenes/Markets/Create/LiveAuction/MarketsCreateWizardParticipantsListController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardAuctionManagerListController : public MarketsCreateWizardTeamsListController {
public:
    explicit MarketsCreateWizardAuctionManagerListController(
        std::shared_ptr<MarketsCreateWizardAuctionManagerListViewModel> viewModel);
    // The same object that the base's closures hold, here under its own type.
    const std::shared_ptr<MarketsCreateWizardAuctionManagerListViewModel> viewModel;
};

} // namespace drovo
