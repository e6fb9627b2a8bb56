#pragma once
// The transitions the token screens ask their coordinator for: the purchase
// popup for a tapped row (with the item current at the tap), a fantasy
// team's purchases from a first page the movements list loaded, a generic
// popup, the tab bar on opening, and leaving.
#include <memory>

#include "Core/Scenes/Markets/Play/MarketsPlayRouteCases.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"

namespace drovo {

struct MarketsPlayTokenMovementsResponse;
struct MarketsPlayTokenPurchaseCellViewModel;

struct MarketsPlayTokenRoute : MarketsPlayRouteCases<MarketsPlayTokenRoute> {
    enum class Kind { purchasePopup, teamMovements, popup, main, pop };
    Kind kind = Kind::main;
    MarketsPlayTokenItem item;
    std::shared_ptr<const MarketsPlayTokenPurchaseCellViewModel> cell;
    std::shared_ptr<const MarketsPlayTokenMovementsResponse> response;
    std::shared_ptr<const MarketsTeam> team;

    static MarketsPlayTokenRoute purchasePopup(MarketsPlayTokenItem item,
                                               std::shared_ptr<const MarketsPlayTokenPurchaseCellViewModel> cell) {
        auto route = with<Kind::purchasePopup, &MarketsPlayTokenRoute::item>(std::move(item));
        route.cell = std::move(cell);
        return route;
    }
    static MarketsPlayTokenRoute teamMovements(std::shared_ptr<const MarketsPlayTokenMovementsResponse> response,
                                               std::shared_ptr<const MarketsTeam> team) {
        auto route = with<Kind::teamMovements, &MarketsPlayTokenRoute::response>(std::move(response));
        route.team = std::move(team);
        return route;
    }

    // Which member each kind's value goes in.
    using Cases = TaggedCaseList<TaggedCase<Kind::purchasePopup, &MarketsPlayTokenRoute::item>,
                                 TaggedCase<Kind::teamMovements, &MarketsPlayTokenRoute::response>>;
};

} // namespace drovo
