/*
 * Binds the standard market to the shared cart-market templates at compile time. A traits struct
 * names the item, route, screens and repositories, and the container template is instantiated over
 * it. The derived container adds the release tab and the release cart, built from what the base
 * already holds. The coordinator asks the container for the cart when a release route arrives, and
 * the user's selection travels inside that route as a relay.
 */
#pragma once
// The standard market's module: its rules (the market's dates), its cart kind
// with its own release tab and cart, and its coordinator's own route (the
// release cart). Included by .cpp files only.
#include <array>
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/Cart/MarketsPlayKindCartContainer.hpp"
#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindCartHubController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesUseCases.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardItem.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseCart.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseCartController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRepositories.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardRoute.hpp"
#include "Core/Scenes/Markets/Play/Standard/MarketsPlayStandardServices.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The standard market's first tab: the top players' hub.
using MarketsPlayStandardHubViewModel =
    MarketsPlayKindTopPlayersHubViewModel<MarketsPlayStandardItem, MarketsPlayStandardRepository, MarketsPlayStandardRoute>;

// The standard market in the cart kinds' container.
class MarketsPlayStandardHubController;

// Traits only: it has no state and is not meant to be created. The shared container reads its
// aliases, constants and static policy through the template parameter, so renaming a member here
// breaks the template and not just this kind.
struct CORE_EXPORT MarketsPlayStandardCartKind {
    using HubController = MarketsPlayStandardHubController;
    using Item = MarketsPlayStandardItem;
    using Repository = MarketsPlayStandardRepository;
    using Route = MarketsPlayStandardRoute;
    using Selection = MarketsPlayStandardSelection;
    // This literal and the next also stand in MarketsPlayStandardHubController.hpp, so a rename
    // has to cover both places.
    static constexpr const char* hubTypeName = "MarketsPlayStandardHubController";
    static constexpr const char* hubCollection = "MarketsPlayStandardHub.collectionView";
    using PurchaseViewModel = MarketsPlayStandardPurchaseViewModel;
    using PurchaseController = MarketsPlayStandardPurchaseController;
    using CartViewModel = MarketsPlayStandardPurchaseCartViewModel;
    using CartController = MarketsPlayStandardPurchaseCartController;
    using CartRepository = DefaultMarketsPlayStandardPurchaseCartRepository;
    // A reference, not a copy: it names the one marketsStandardLists object, which needs static
    // storage for this to be a constant expression.
    static constexpr const MarketsPlayKindListPaths& lists = marketsStandardLists;
    using MovementsRepository = MarketsPlayStandardMovementsNetworkRepository;
    static constexpr MarketsType type = MarketsType::standard;
    static constexpr SectionSponsor::Section section = SectionSponsor::Section::standardMarket;
    // Element type and length are deduced from the initialisers: four criteria make an array of 4,
    // and a fifth would make it 5 with no count to update. The entries must therefore all be of
    // the same type.
    static constexpr std::array sortings{
        MarketsPlayFreeAgentsSortingCriteria::xevp, MarketsPlayFreeAgentsSortingCriteria::quotation,
        MarketsPlayFreeAgentsSortingCriteria::averageFantasyMark, MarketsPlayFreeAgentsSortingCriteria::gamesPlayed};
    // The rules of the item held then.
    static void policy(MarketsPlayKindPolicy& policy, const rx::BehaviorRelay<Item>& relay);
};
// Keeps including files from instantiating the container's non-inline members again. The matching
// definition is in MarketsPlayStandardModule.cpp; without it those members would be unresolved at
// link time.
extern template class MarketsPlayKindCartContainer<MarketsPlayStandardCartKind>;
// The traits name this class while its base takes the traits as argument; the forward declaration
// above breaks that circle.
class CORE_EXPORT MarketsPlayStandardHubController : public MarketsPlayKindCartHubController<MarketsPlayStandardCartKind> {
public:
    using MarketsPlayKindCartHubController::MarketsPlayKindCartHubController;
};

// Adds no data of its own and inherits the constructors, so the relay and repositories the release
// screens use are the base's.
class CORE_EXPORT MarketsPlayStandardDIContainer : public MarketsPlayKindCartContainer<MarketsPlayStandardCartKind> {
public:
    using MarketsPlayKindCartContainer::MarketsPlayKindCartContainer;

    // The release cart of the item the relay holds now.
    std::shared_ptr<ui::ViewController> makeReleaseCartController(
        rx::BehaviorRelay<MarketsPlayStandardReleaseSelection> selectedPlayers) const;

protected:
    // Replaces the base's release tab with this kind's own; the router is taken by value and moved
    // into the tab's view model.
    std::shared_ptr<ui::ViewController> makeReleaseTab(Router router) const override;
};

// The standard market's rules: the market's dates.
class MarketsPlayStandardRulesRepository : public MarketsPlayItemRulesRepository<MarketsPlayStandardItem> {};

using MarketsPlayStandardRulesGetSectionsUseCase =
    MarketsPlayRulesGetSectionsGenericUseCase<MarketsPlayStandardItem, MarketsPlayStandardRulesRepository>;

class CORE_EXPORT MarketsPlayStandardCoordinator
    : public MarketsPlayKindCartCoordinator<MarketsPlayStandardRoute, MarketsPlayStandardDIContainer> {
public:
    using MarketsPlayKindCartCoordinator::MarketsPlayKindCartCoordinator;

protected:
    // Three outcomes: nothing for a kind other than releaseCart, an empty transition for
    // releaseCart without a relay, and the cart screen for releaseCart with one.
    std::optional<ui::Transition> ownTransition(const MarketsPlayStandardRoute& route) override;
};

} // namespace drovo
