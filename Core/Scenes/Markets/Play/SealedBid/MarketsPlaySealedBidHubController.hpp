#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidHub.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidHubViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySealedBidHubController : public MarketsPlayKindHubController {
public:
    static constexpr const char* typeName = "MarketsPlaySealedBidHubController";
    MarketsPlaySealedBidHubController(std::shared_ptr<MarketsPlaySealedBidHubViewModel> viewModel,
                                      std::shared_ptr<MarketsPlaySealedBidHubLayoutProvider> layoutProvider);
    ~MarketsPlaySealedBidHubController() override;

    const std::shared_ptr<MarketsPlaySealedBidHubViewModel> viewModel;
    const std::shared_ptr<MarketsPlaySealedBidHubLayoutProvider> layoutProvider;
};

} // namespace drovo
