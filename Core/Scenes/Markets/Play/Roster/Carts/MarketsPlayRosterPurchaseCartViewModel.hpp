#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCart.hpp"
#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlaySummaryView.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterCartValues.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterPurchaseCartActionRelay.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterPurchaseCartCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class MarketsPlayRosterCartRepository;
struct MarketsRosterCartRoster;

// What both carts' screens read, all on main: the market cart's outputs and
// the overlay hidden from the start. The roster info loads at once and after
// every refresh, a newer load dropping the older; a failure changes nothing.
class CORE_EXPORT MarketsPlayRosterCartViewModel : public MarketsPlayKindCartModel<MarketsPlayRosterPurchaseCartCellViewModel> {
public:
    virtual ~MarketsPlayRosterCartViewModel();

    // Inputs.
    const rx::PublishRelay<rx::Void> refreshRosterInfo;
    const MarketsPlayRosterPurchaseCartActionRelay playerActionsRelay;
    const rx::BehaviorRelay<MarketsPlayRosterCartValues> playersValue;

protected:
    MarketsPlayRosterCartViewModel(std::shared_ptr<const MarketsPlayRosterCartRepository> repository, std::string division,
                                   std::int64_t teamId);
    const std::shared_ptr<MarketsRosterCartRoster> roster_;
    rx::DisposeBag disposeBag_;
};

// ---- the carts' models

class CORE_EXPORT MarketsPlayRosterPurchaseCartViewModel : public MarketsPlayRosterCartViewModel {
public:
    // Costs start at the current quotation when the league lets teams share
    // players, else empty.
    MarketsPlayRosterPurchaseCartViewModel(std::shared_ptr<const MarketsLeagueRepository> leagueRepository,
                                           rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selectedPlayers,
                                           std::shared_ptr<const MarketsPlayRosterCartRepository> repository,
                                           std::shared_ptr<const MarketsPlayRefreshFantaTeamsUseCase> refreshTeamsUseCase,
                                           std::string division, std::int64_t teamId);
    ~MarketsPlayRosterPurchaseCartViewModel() override;

    const rx::PublishRelay<rx::Void> purchaseButtonTapped;
    const rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selectedPlayers;
};

} // namespace drovo
