#pragma once
// The smart auction's movements list.
#include <memory>
#include <string>
#include <utility>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

// A list of the market: the kinds' shared list, under the market's own name.
class CORE_EXPORT MarketsPlaySmartAuctionMovementsListController : public MarketsPlayMovementsListController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionMovementsListController";
    // Its own name, not the shared screen's it builds on.
    std::string className() const override { return typeName; }
    explicit MarketsPlaySmartAuctionMovementsListController(std::shared_ptr<MarketsPlayMovementsListViewModel> viewModel)
        : MarketsPlayMovementsListController(std::move(viewModel)) {}
};

} // namespace drovo
