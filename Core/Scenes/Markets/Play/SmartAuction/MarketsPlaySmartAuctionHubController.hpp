/*
 * Binds the shared bid-hub controller to this kind's view model and layout provider, so the class
 * itself adds just a type name and a constructor that takes the two objects the base works with.
 */
#pragma once
// The smart auction's hub, over the kinds' hub.
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionHub.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionHubController
    : public MarketsPlayKindBidHubController<MarketsPlaySmartAuctionHubViewModel, MarketsPlaySmartAuctionHubLayoutProvider> {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionHubController";
    MarketsPlaySmartAuctionHubController(std::shared_ptr<MarketsPlaySmartAuctionHubViewModel> viewModel,
                                         std::shared_ptr<MarketsPlaySmartAuctionHubLayoutProvider> layoutProvider);
};

} // namespace drovo
