#pragma once
// The smart auction's movements: the auctions and the releases tabs.
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "CoreExport.hpp"

namespace drovo {

// Tabs "markets.smart_auction.movements_auctions" and "markets_play.movements.releases".
class CORE_EXPORT MarketsPlaySmartAuctionMovementsContainerController : public MarketsPlayMovementsContainerController {
public:
    static constexpr const char* typeName = "MarketsPlaySmartAuctionMovementsContainerController";
    // Its own name, not the shared screen's it builds on.
    std::string className() const override { return typeName; }
    explicit MarketsPlaySmartAuctionMovementsContainerController(std::vector<std::shared_ptr<ui::ViewController>> controllers)
        : MarketsPlayMovementsContainerController(
              std::move(controllers), {"markets.smart_auction.movements_auctions", "markets_play.movements.releases"}) {}
};

} // namespace drovo
