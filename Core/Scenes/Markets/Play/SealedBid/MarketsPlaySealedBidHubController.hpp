/*
 * Joins the hub's view model and layout provider types to the generic bid hub controller, which
 * does the work; only a name and a constructor are added.
 */
#pragma once
// The sealed-bid market's hub, over the kinds' hub.
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidHub.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySealedBidHubController
    : public MarketsPlayKindBidHubController<MarketsPlaySealedBidHubViewModel, MarketsPlaySealedBidHubLayoutProvider> {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidHubController";
    // Both pointers are moved on to the base, so this class keeps no copy of its own.
    MarketsPlaySealedBidHubController(std::shared_ptr<MarketsPlaySealedBidHubViewModel> viewModel,
                                      std::shared_ptr<MarketsPlaySealedBidHubLayoutProvider> layoutProvider);
};

} // namespace drovo
