/*
 * Adapts the shared movements list screen to the smart-auction market by handing it that market's
 * view model and reporting a class name of its own.
 */
#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsListViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionMovementsListController : public MarketsPlayMovementsListController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionMovementsListController";
    // Its own name, not the shared screen's it builds on.
    std::string className() const override { return typeName; }
    // Asks for the smart-auction view model although the base is the shared screen, so passing
    // another market's view model fails to compile.
    explicit MarketsPlaySmartAuctionMovementsListController(
        std::shared_ptr<MarketsPlaySmartAuctionMovementsListViewModel> viewModel)
        : MarketsPlayMovementsListController(viewModel) {}
};

} // namespace drovo
