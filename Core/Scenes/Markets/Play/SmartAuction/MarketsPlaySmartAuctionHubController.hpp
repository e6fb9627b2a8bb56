#pragma once
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionHub.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionHubViewModel.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionItem.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionHubController : public MarketsPlayKindHubController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionHubController";
    MarketsPlaySmartAuctionHubController(std::shared_ptr<MarketsPlaySmartAuctionHubViewModel> viewModel,
                                         std::shared_ptr<MarketsPlaySmartAuctionHubLayoutProvider> layoutProvider);
    ~MarketsPlaySmartAuctionHubController() override;
    std::optional<std::string> screenName() const override { return "mkt_auc_hub"; }

    const std::shared_ptr<MarketsPlaySmartAuctionHubViewModel> viewModel;
    const std::shared_ptr<MarketsPlaySmartAuctionHubLayoutProvider> layoutProvider;
};

} // namespace drovo
