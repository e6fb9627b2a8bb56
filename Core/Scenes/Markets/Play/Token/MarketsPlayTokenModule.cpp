/*
 * Wires the token market together: the container builds the repositories, use cases and tab view
 * models around one item relay, and the coordinator turns a route into a screen transition. The
 * main route pushes the three tabs, a purchase route presents a popup with its request and a way
 * to find out whether a lost request went through, and a team route pushes that team's purchases
 * from a page already fetched. Routes that lack the data they need do nothing.
 */
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenDIContainer.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/Kind/Purchase/MarketsPlayKindPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenHub.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenHubController.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovements.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenServices.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenPurchasePopup.hpp"
#include "Core/Scenes/Markets/Play/Token/Purchase/MarketsPlayTokenPurchasePopupController.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Platform/UI/TabBarController.hpp"

namespace drovo {

// The token repository fills the play repository's place in the bundle, which is where the
// purchase rows look players up.
std::shared_ptr<MarketsPlayTokenMovementsListUseCases> MarketsPlayTokenDIContainer::makeMovementsListUseCases(
    ui::StrongRouter<MarketsPlayTokenRoute> router) const {
    return std::make_shared<MarketsPlayTokenMovementsListUseCases>(
        MarketsPlayTokenMovementsListUseCases{leagueRepository, userRepository, repository, std::move(router)});
}

// Without a page this gives an empty list with no cursor, ready for its first load. With one, the
// list starts from that page's purchases and goes on from its cursor: a page whose cursor is 40
// makes 40 the cursor of the next request. The purchases are copied, so the page need not outlive
// the call.
std::shared_ptr<MarketsPlayTokenMovementsListNetworkRepository> MarketsPlayTokenDIContainer::makeMovementsRepository(
    const MarketsPlayTokenMovementsResponse* teamPage, std::optional<std::int64_t> teamId) const {
    // A single snapshot gives all three requests the same market and division.
    const auto item = relay.value();
    const auto lastId = teamPage ? teamPage->lstid : std::nullopt;
    return std::make_shared<DefaultMarketsPlayTokenMovementsListNetworkRepository>(
        MarketsPlayTokenMovementsService(item.id, item.division, teamId, lastId),
        MarketsPlayTokenMovementsService(item.id, item.division, teamId),
        MarketsPlayTokenDeleteMovementService(item.division, item.id),
        teamPage ? teamPage->tmktp : MarketsPlayTokenMovementsListNetworkRepository::Purchases{}, lastId, teamId);
}

MarketsPlayKindFlow MarketsPlayTokenDIContainer::flow() const {
    return {{leagueRepository, userRepository, playersRepository, rosterRepository},
            marketsPlayKindPolicy(relay, MarketsType::token)};
}

// All three view models are given the container's one relay, so the tabs work from the same market
// item.
std::shared_ptr<ui::TabBarController> MarketsPlayTokenDIContainer::makeTabs(
    ui::StrongRouter<MarketsPlayTokenRoute> router) const {
    const auto leagueType = leagueRepository->leagueType();
    const bool isVelandra = leagueType == LeagueType::velandra;
    const auto& sortings = marketsPlayFreeAgentsSortingCriteriaAll;
    auto hub = std::make_shared<MarketsPlayTokenHubViewModel>(relay, repository, leagueRepository, userRepository, router);
    // The filter starts on the xevp sorting, while the cart's filter view model is offered the
    // whole list of sortings.
    auto purchase = std::make_shared<MarketsPlayTokenPurchaseViewModel>(
        relay, repository, leagueRepository, userRepository,
        std::make_shared<MarketsPlayFreeAgentsFilter>(leagueType, MarketsPlayFreeAgentsSortingCriteria::xevp),
        marketsPlayKindCartFilterViewModel(isVelandra, {sortings.begin(), sortings.end()},
                                           MarketsPlayFreeAgentsFilterType::purchasable),
        router);
    auto movements = std::make_shared<MarketsPlayTokenMovementsListViewModel>(relay, makeMovementsRepository(),
                                                                              makeMovementsListUseCases(router), isVelandra);
    // The order of the entries is the order of the tabs. Each view model is moved into its
    // controller, so the locals are empty from here on.
    return MarketsPlayTabBarBuilder::build(
        {{std::make_shared<MarketsPlayTokenHubController>(std::move(hub)), "Hub", "markets_play_hub_tabbar_icon"},
         {std::make_shared<MarketsPlayTokenPurchaseController>(std::move(purchase)), "Acquista",
          "markets_play_purchase_tabbar_icon"},
         {std::make_shared<MarketsPlayTokenMovementsListController>(std::move(movements)), "Movimenti",
          "markets_play_movements_tabbar_icon"}},
        std::make_shared<SectionSponsorGetSponsorItemUseCase>(), SectionSponsor::Section::tokenMarket);
}

// Two kinds of empty answer: none() is a route handled here with nothing to show, while nullopt,
// which the popup route gets, tells the caller that no transition was made here.
std::optional<ui::Transition> MarketsPlayTokenCoordinator::ownTransition(const MarketsPlayTokenRoute& route) {
    using K = MarketsPlayTokenRoute::Kind;
    switch (route.kind) {
    case K::main: return ui::Transition::push(makeTabs());
    case K::purchasePopup: {
        // The cell is optional in a route and is dereferenced below for the player and the popup.
        if (!route.cell) return ui::Transition::none();
        // The matchday comes from the route's item, not from the relay, so it stays what it was
        // when the route was made. If the market moves from matchday 12 to 13 while the popup is
        // open, the request and the later check both still say 12.
        const MarketsPlayTokenPurchaseRequest body{route.cell->player.id, diContainer->userRepository->teamId(),
                                                   route.item.matchDay};
        auto service = std::make_shared<const MarketsPlayTokenPurchaseService>(route.item.division, route.item.id, body,
                                                                               http::HTTPMethod::post);
        // A purchase whose reply never came: the market's item read again says
        // whether it holds the team's purchase of this player on that matchday;
        // once it does, that item is every token screen's.
        auto readItem = std::make_shared<std::optional<MarketsPlayTokenItem>>();
        MarketsPlayTokenPurchaseHeld held = [repository = diContainer->repository, item = route.item, body, readItem] {
            // A failed read is turned into an error value instead of ending the stream with an
            // error, so the popup can tell "not bought" from "could not find out".
            return repository->getItem(item.division, item.id)
                .take(1)
                .map([body, readItem](const MarketsPlayTokenItem& now) -> fnd::Result<bool> {
                    *readItem = now;
                    // Player and matchday must both match. If the team already holds player 7 for
                    // matchday 12 and the request was for player 9, the answer is false, although
                    // a purchase exists.
                    return now.purchase && now.purchase->playerId == body.pid && now.purchase->matchDay == body.mday;
                })
                .catchError([](const fnd::Error& error) { return rx::Observable<fnd::Result<bool>>::just(error); });
        };
        // Does nothing before a successful read, so a failed check leaves the relay's item as it
        // was.
        auto reread = [relay = diContainer->relay, readItem] {
            if (*readItem) relay.accept(**readItem);
        };
        auto model = std::make_shared<MarketsPlayTokenPurchasePopupViewModel>(*route.cell, std::move(service), std::move(held),
                                                                              std::move(reread));
        return ui::Transition::present(std::make_shared<MarketsPlayTokenPurchasePopupController>(model));
    }
    case K::teamMovements: {
        if (!route.response || !route.team) return ui::Transition::none();
        // The page that opened this screen seeds the list, and the team's id keeps the further
        // pages to that team.
        auto repository = diContainer->makeMovementsRepository(route.response.get(), route.team->id);
        auto model = std::make_shared<MarketsPlayTokenTeamMovementsListViewModel>(
            *route.response, *route.team, std::move(repository), diContainer->makeMovementsListUseCases(strongRouter()),
            flow.isVelandra());
        return ui::Transition::push(std::make_shared<MarketsPlayTokenTeamMovementsListController>(model));
    }
    case K::pop: return ui::Transition::pop();
    case K::popup: break;
    }
    return std::nullopt;
}

} // namespace drovo
