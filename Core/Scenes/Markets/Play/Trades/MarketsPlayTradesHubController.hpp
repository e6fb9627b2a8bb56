/*
 * Specialises the shared hub controller for trades by fixing its view model and layout provider
 * types and replacing the input binding, which forwards taps on proposals.
 */
#pragma once
// The trades market's hub, over the kinds' hub.
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHub.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTradesHubController : public MarketsPlayKindHubController {
public:
    static constexpr const char* typeName = "MarketsPlayTradesHubController";
    MarketsPlayTradesHubController(std::shared_ptr<MarketsPlayTradesHubViewModel> viewModel,
                                   std::shared_ptr<MarketsPlayTradesHubLayoutProvider> layoutProvider);
    ~MarketsPlayTradesHubController() override;
    void bindInputs() override;

    // Kept with their concrete types, so bindInputs reaches the proposal index relay without a
    // cast.
    const std::shared_ptr<MarketsPlayTradesHubViewModel> viewModel;
    const std::shared_ptr<MarketsPlayTradesHubLayoutProvider> layoutProvider;
};

} // namespace drovo
