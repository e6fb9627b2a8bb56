/*
 * Gives the market's own type name to the shared opening detail controller, which runs the page
 * from the view model handed on to it.
 */
#pragma once
// A team's or player's page of the smart auction's movements.
#include <memory>
#include <utility>

#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindOpeningDetail.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindOpeningDetailController.hpp"
#include "CoreExport.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlaySmartAuctionMovementDetailController : public MarketsPlayKindOpeningDetailController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionMovementDetailController";
    // The name goes to the base constructor, so no className override is needed here.
    explicit MarketsPlaySmartAuctionMovementDetailController(std::shared_ptr<MarketsPlayKindOpeningDetailViewModel> viewModel)
        : MarketsPlayKindOpeningDetailController(typeName, std::move(viewModel)) {}
};

} // namespace drovo
