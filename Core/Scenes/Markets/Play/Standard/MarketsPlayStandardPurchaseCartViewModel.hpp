/*
 * Declares the cart's view model: relays through which the screen reports refreshes, row actions
 * and purchases, and the item and selection it shares with its caller. Prices live beside the
 * selection, keyed by player id, so a row is always built from both.
 */
#pragma once
#include <memory>
#include <optional>
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCartModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterInfo.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterPurchaseCartActionRelay.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseCart.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketsPlayRefreshFantaTeamsUseCase;
class MarketsPlayStandardPurchaseCartRepository;

class CORE_EXPORT MarketsPlayStandardPurchaseCartViewModel
    : public MarketsPlayKindCartModel<MarketsPlayStandardPurchaseCartCellViewModel> {
public:
    MarketsPlayStandardPurchaseCartViewModel(rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay, bool isVelandra,
                                             rx::BehaviorRelay<MarketsPlayStandardSelection> selectedPlayers,
                                             std::shared_ptr<MarketsPlayStandardPurchaseCartRepository> repository,
                                             std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase);
    ~MarketsPlayStandardPurchaseCartViewModel();

    // Inputs.
    const rx::PublishRelay<rx::Void> refreshRosterInfo;
    // A shared pointer to a relay, so rows can report to it without holding the view model.
    const MarketsPlayRosterPurchaseCartActionRelay playerActionsRelay;
    // Seeded on opening with an empty price for each chosen player.
    const rx::BehaviorRelay<MarketsPlayStandardValues> playersValue;
    const rx::PublishRelay<rx::Void> purchaseButtonTapped;

    // The team's roster as last reloaded (replayed); none until then or after a failure.
    rx::Observable<std::optional<MarketsPlayRosterInfo>> rosterInfo() const;

    const bool isVelandra;
    // A shared handle: credits written here after a roster reload reach the other holders of the
    // item.
    const rx::BehaviorRelay<MarketsPlayStandardItem> itemRelay;
    const std::shared_ptr<MarketsPlayStandardPurchaseCartRepository> repository;
    // Also shared, so emptying it after a purchase empties the caller's selection as well.
    const rx::BehaviorRelay<MarketsPlayStandardSelection> selectedPlayers;

private:
    struct Roster;
    std::shared_ptr<Roster> roster_;
    std::shared_ptr<MarketsPlayRefreshFantaTeamsUseCase> refreshTeams_;
    // Declared last and so destroyed first, which ends the subscriptions before the members above
    // are released.
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
