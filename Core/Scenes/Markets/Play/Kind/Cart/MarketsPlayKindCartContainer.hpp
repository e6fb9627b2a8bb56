#pragma once
// The container of a cart kind (the quotation and the standard market): the
// shared services, the kind's repositories and the item relay, building the
// hub, the purchase tab and its cart, the movements tab and pages anew on
// each call. `Kind` (the kind's module's `...CartKind`) names the types and
// values; its `lists` are the paths of its movement lists and pages, its
// first sorting is the default, and `policy` adds the kind's own rules to the
// flow's policy. Each kind's container subclasses it and builds its own
// release tab; the members are instantiated once, in the kind's module.
// Included by .cpp files only.
#include <memory>
#include <utility>

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/Kind/Hub/MarketsPlayKindHubController.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindFlow.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRouters.hpp"
#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayKindDIContainer.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Quotation/MarketsPlayQuotationHub.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "CoreExport.hpp"

namespace drovo {

template <class Kind>
class CORE_EXPORT MarketsPlayKindCartContainer
    : public MarketsPlayKindDIContainer<typename Kind::Item, typename Kind::Repository> {
public:
    using Base = MarketsPlayKindDIContainer<typename Kind::Item, typename Kind::Repository>;
    using Route = typename Kind::Route;
    using Router = ui::StrongRouter<Route>;
    using Base::Base;
    virtual ~MarketsPlayKindCartContainer() = default;

    // The shared screens of this market.
    MarketsPlayKindFlow flow() const {
        auto policy = marketsPlayKindPolicy(this->relay, Kind::type);
        Kind::policy(policy, this->relay);
        return {{this->leagueRepository, this->userRepository, this->playersRepository, this->rosterRepository},
                std::move(policy)};
    }
    std::shared_ptr<ui::ViewController> makeHubController(Router router) const {
        return marketsPlayKindBidHubScreen<typename Kind::HubController, MarketsPlayQuotationHubLayoutProvider>(
            *this, std::move(router));
    }
    // The cart over the purchase tab's selection; its repository is a new one.
    virtual std::shared_ptr<ui::ViewController> makePurchaseCartController(
        rx::BehaviorRelay<typename Kind::Selection> selectedPlayers) const {
        auto model = std::make_shared<typename Kind::CartViewModel>(this->relay, flow().isVelandra(), std::move(selectedPlayers),
                                                                    std::make_shared<typename Kind::CartRepository>(),
                                                                    std::make_shared<MarketsPlayRefreshFantaTeamsUseCase>());
        return std::make_shared<typename Kind::CartController>(model);
    }
    // The two below read the kind's services, complete only in its module
    // (where the container is instantiated): defined outside the class.
    // A team's or a player's page of a list.
    ui::Transition movementDetail(const Route& route) const;
    // The four tabs: hub, purchase, the kind's release tab, movements.
    std::shared_ptr<ui::TabBarController> makeTabs(Router router) const;

protected:
    virtual std::shared_ptr<ui::ViewController> makeReleaseTab(Router router) const = 0;
};

template <class Kind>
ui::Transition MarketsPlayKindCartContainer<Kind>::movementDetail(const Route& route) const {
    using Owner = MarketsPlayKindPageOwner;
    return flow()
        .template movementDetailOf<MarketsPlayKindPageMovementsServiceOf<Kind::lists, Owner::team>,
                                   MarketsPlayKindPageMovementsServiceOf<Kind::lists, Owner::player>,
                                   DefaultMarketsPlayMovementDetailNetworkRepository>(route, this->relay.value());
}

template <class Kind>
std::shared_ptr<ui::TabBarController> MarketsPlayKindCartContainer<Kind>::makeTabs(Router router) const {
    auto movements =
        flow().template makeMovementsTabOf<typename Kind::MovementsRepository, MarketsPlayKindMovementsServiceOf<Kind::lists>>(
            this->relay.value(), std::make_shared<MarketsPlayKindMovementsRouter<Route>>(router));
    const std::vector<MarketsPlayFreeAgentsSortingCriteria> sortings(Kind::sortings.begin(), Kind::sortings.end());
    auto purchase = std::make_shared<typename Kind::PurchaseController>(std::make_shared<typename Kind::PurchaseViewModel>(
        this->relay, this->repository, this->leagueRepository, this->userRepository,
        std::make_shared<MarketsPlayFreeAgentsFilter>(flow().leagueType(), sortings.front()),
        marketsPlayKindCartFilterViewModel(flow().isVelandra(), sortings), router));
    auto release = makeReleaseTab(router);
    return MarketsPlayTabBarBuilder::build(makeHubController(router), purchase, release, movements, this->sponsorUseCase,
                                           Kind::section);
}

} // namespace drovo
