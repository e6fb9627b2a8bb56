#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionHub.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionHubViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionHubController : public MarketsPlayKindHubController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionHubController";
    MarketsPlaySmartAuctionHubController(std::shared_ptr<MarketsPlaySmartAuctionHubViewModel> viewModel,
                                         std::shared_ptr<MarketsPlaySmartAuctionHubLayoutProvider> layoutProvider);
    ~MarketsPlaySmartAuctionHubController() override;

    const std::shared_ptr<MarketsPlaySmartAuctionHubViewModel> viewModel;
    const std::shared_ptr<MarketsPlaySmartAuctionHubLayoutProvider> layoutProvider;
};

} // namespace drovo
