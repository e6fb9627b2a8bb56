/*
 * Declares a thin controller that passes its view model, layout and cells up to the generic hub
 * controller.
 */
#pragma once
// The token market's hub, over the kinds' hub.
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenHub.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayTokenHubController : public MarketsPlayKindHubController {
public:
    static constexpr const char* typeName = "MarketsPlayTokenHubController";
    explicit MarketsPlayTokenHubController(std::shared_ptr<MarketsPlayTokenHubViewModel> viewModel);
    ~MarketsPlayTokenHubController() override;

    // Set once at construction to the same model the base received, here with its concrete type.
    const std::shared_ptr<MarketsPlayTokenHubViewModel> viewModel;
};

} // namespace drovo
