#pragma once
// The standard market's module: its rules (the market's dates), its container
// (the shared services, the market's repositories and the item relay,
// building every screen anew on each call) and its coordinator over the
// module's routes: the carts and the movement pages here, the rest through
// the kind flow. `main` pushes the four-tab bar (hub, purchase, release,
// movements). Included by .cpp files only.
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindFlow.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayKindDIContainer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHub.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseCart.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayStandardReleasablePlayersViewModel;
class MarketsPlayStandardReleaseCartViewModel;

class CORE_EXPORT MarketsPlayStandardDIContainer
    : public MarketsPlayKindDIContainer<MarketsPlayStandardItem, MarketsPlayStandardRepository> {
public:
    using Router = ui::StrongRouter<MarketsPlayStandardRoute>;
    using MarketsPlayKindDIContainer::MarketsPlayKindDIContainer;
    virtual ~MarketsPlayStandardDIContainer() = default;

    // The shared screens of this market, its rules those of the item held then.
    MarketsPlayKindFlow flow() const;
    std::shared_ptr<ui::ViewController> makeHubController(Router router) const;
    std::shared_ptr<MarketsPlayStandardPurchaseViewModel> makePurchaseViewModel(Router router) const;
    // The cart over the purchase tab's selection; its repository is a new one.
    virtual std::shared_ptr<ui::ViewController> makePurchaseCartController(
        rx::BehaviorRelay<MarketsPlayStandardSelection> selectedPlayers) const;
    std::shared_ptr<MarketsPlayStandardReleasablePlayersViewModel> makeReleasablePlayersViewModel(Router router) const;
    // The release cart of the item the relay holds now.
    std::shared_ptr<MarketsPlayStandardReleaseCartViewModel> makeReleaseCartViewModel(
        rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers) const;
    virtual std::shared_ptr<ui::ViewController> makeReleaseCartController(
        rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers) const;
    // A team's or a player's page of a list.
    ui::Transition movementDetail(const MarketsPlayStandardRoute& route) const;
    // The four tabs: hub, purchase, release, movements.
    std::shared_ptr<ui::TabBarController> makeTabs(Router router) const;
};

// The standard market's rules: the market's dates.
class MarketsPlayStandardRulesRepository : public MarketsPlayItemRulesRepository<MarketsPlayStandardItem> {};

class MarketsPlayStandardRulesGetSectionsUseCase
    : public MarketsPlayRulesGetSectionsGenericUseCase<MarketsPlayStandardItem, MarketsPlayStandardRulesRepository> {
public:
    using MarketsPlayRulesGetSectionsGenericUseCase::MarketsPlayRulesGetSectionsGenericUseCase;
};

class CORE_EXPORT MarketsPlayStandardCoordinator
    : public MarketsPlayKindCartCoordinator<MarketsPlayStandardRoute, MarketsPlayStandardDIContainer> {
public:
    using MarketsPlayKindCartCoordinator::MarketsPlayKindCartCoordinator;

protected:
    std::optional<ui::Transition> ownTransition(const MarketsPlayStandardRoute& route) override;
};

// The standard market's first tab on the top players' hub: the shared
// sections and, while the market runs in the user's division, the top players
// with their quotations under "Top player per ruolo".
using MarketsPlayStandardHubViewModel =
    MarketsPlayKindTopPlayersHubViewModel<MarketsPlayStandardItem, MarketsPlayStandardRepository, MarketsPlayStandardRoute>;

class CORE_EXPORT MarketsPlayStandardHubController
    : public MarketsPlayKindBidHubController<MarketsPlayStandardHubViewModel, MarketsPlayQuotationHubLayoutProvider> {
public:
    static constexpr const char* typeName = "MarketsPlayStandardHubController";
    MarketsPlayStandardHubController(std::shared_ptr<MarketsPlayStandardHubViewModel> viewModel,
                                     std::shared_ptr<MarketsPlayQuotationHubLayoutProvider> layoutProvider)
        : MarketsPlayKindBidHubController(typeName, std::move(viewModel), std::move(layoutProvider),
                                          marketsPlayTopPlayersHubKind("mkt_sta_hub", "MarketsPlayStandardHub.collectionView")) {}
};

} // namespace drovo
