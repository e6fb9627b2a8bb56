#pragma once
// The transitions the token screens ask their coordinator for: the purchase
// popup for a tapped row (with the item current at the tap), a fantasy
// team's purchases from a first page the movements list loaded, a generic
// popup, and the tab bar on opening.
#include <memory>

#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"

namespace drovo {

class PopupViewModel;
struct MarketsPlayTokenMovementsResponse;
struct MarketsPlayTokenPurchaseCellViewModel;
struct MarketsTeam;

struct MarketsPlayTokenRoute {
    enum class Kind { purchasePopup, teamMovements, popup, main };
    Kind kind = Kind::main;
    MarketsPlayTokenItem item;
    std::shared_ptr<const MarketsPlayTokenPurchaseCellViewModel> cell;
    std::shared_ptr<const MarketsPlayTokenMovementsResponse> response;
    std::shared_ptr<const MarketsTeam> team;
    std::shared_ptr<PopupViewModel> popup;

    static MarketsPlayTokenRoute main() { return {}; }
    static MarketsPlayTokenRoute purchasePopup(MarketsPlayTokenItem item,
                                               std::shared_ptr<const MarketsPlayTokenPurchaseCellViewModel> cell) {
        MarketsPlayTokenRoute route;
        route.kind = Kind::purchasePopup;
        route.item = std::move(item);
        route.cell = std::move(cell);
        return route;
    }
    static MarketsPlayTokenRoute teamMovements(std::shared_ptr<const MarketsPlayTokenMovementsResponse> response,
                                               std::shared_ptr<const MarketsTeam> team) {
        MarketsPlayTokenRoute route;
        route.kind = Kind::teamMovements;
        route.response = std::move(response);
        route.team = std::move(team);
        return route;
    }
    static MarketsPlayTokenRoute popupWith(std::shared_ptr<PopupViewModel> popup) {
        MarketsPlayTokenRoute route;
        route.kind = Kind::popup;
        route.popup = std::move(popup);
        return route;
    }
};

} // namespace drovo
