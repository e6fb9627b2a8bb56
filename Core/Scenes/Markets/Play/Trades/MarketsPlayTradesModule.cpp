/*
 * Wires the trades market together: the container builds view models, controllers, services and
 * repositories, and the coordinator turns routes into transitions with what the container makes.
 * The current item lives in the relay; list services take its identifier and division as plain
 * values when built, while the view models that follow the market get the relay or its observable.
 * The rules use case derives its rows from the same item. A separate function registers the
 * layout, colours and images these screens use.
 */
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"

#include <string>
#include <utility>

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/MarketsKitResources.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRules.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCoordinator.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesCellType.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesRows.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesLists.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesPlayersSelection.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesPlayersSelectionController.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesPropose.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesProposeController.hpp"
#include "Core/Scenes/Markets/Play/Trades/Lists/MarketsPlayTradesTeamMovementsController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHub.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHubController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesRepositories.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesServices.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetail.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetailController.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalPopupController.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TabBarItem.hpp"

namespace drovo {

// Gives the shared coordinator the four stored repositories and the policy of this kind. The
// coordinator's constructor calls it while its base is being built, so it must depend on nothing
// but the container.
MarketsPlayKindFlow MarketsPlayTradesDIContainer::flow() const {
    auto policy = marketsPlayKindPolicy(relay, MarketsType::trades);
    // Replaces the rule factory with the trades one. It has to be set before the policy is moved
    // into the returned flow.
    policy.makeRules = marketsPlayKindRules<MarketsPlayTradesRulesGetSectionsUseCase, MarketsPlayTradesRulesRepository>(relay);
    return {{leagueRepository, userRepository, playersRepository, rosterRepository}, std::move(policy)};
}

// The proposals use cases are built here from the league and players repositories alone, whereas
// listUseCases() also passes the user repository. Switching to that helper would change what the
// hub's use cases receive.
std::shared_ptr<MarketsPlayTradesHubViewModel> MarketsPlayTradesDIContainer::makeHubViewModel(Router router) const {
    return std::make_shared<MarketsPlayTradesHubViewModel>(
        relay, repository, rosterRepository, userRepository,
        std::make_shared<MarketsPlayTradesProposalsListUseCases>(leagueRepository, playersRepository), sponsorUseCase,
        std::move(router));
}

std::shared_ptr<MarketsPlayTradesHubController> MarketsPlayTradesDIContainer::makeHubController(Router router) const {
    auto provider = std::make_shared<MarketsPlayTradesHubLayoutProvider>();
    auto controller = std::make_shared<MarketsPlayTradesHubController>(makeHubViewModel(std::move(router)), provider);
    // The controller needs the provider in its constructor and the provider needs the controller
    // as delegate, so the second link can be set only once both exist.
    provider->delegate = controller;
    return controller;
}

namespace {

using ListService = std::shared_ptr<MarketsPlayTradesProposalsListService>;

// One of the current item's lists (for one team: its identifier first), without cursor.
template <class Service, class... Owner>
ListService marketsTradesListService(const MarketsPlayTradesItem& item, Owner... owner) {
    // The owner pack is empty for the market's own lists and holds the team identifier for a
    // team's list. The arguments are therefore (id, division, nullopt) or (id, division, teamId,
    // nullopt), and a service type must have the matching constructor. The trailing nullopt starts
    // the list at its first page.
    return std::make_shared<Service>(item.id, item.division, owner..., std::nullopt);
}

} // namespace

ListService MarketsPlayTradesDIContainer::makeSentProposalsService() const {
    return marketsTradesListService<MarketsPlayTradesSentProposalsService>(relay.value());
}

ListService MarketsPlayTradesDIContainer::makeReceivedProposalsService() const {
    return marketsTradesListService<MarketsPlayTradesReceivedProposalsService>(relay.value());
}

ListService MarketsPlayTradesDIContainer::makeMovementsService() const {
    return marketsTradesListService<MarketsPlayTradesMovementsService>(relay.value());
}

// The team identifier travels through the owner pack. The service comes without a cursor, so a
// caller that already holds a first page must set lastId itself, as makeTeamMovementsViewModel
// does.
ListService MarketsPlayTradesDIContainer::makeTeamMovementsService(std::int64_t teamId) const {
    return marketsTradesListService<MarketsPlayTradesTeamMovementsService>(relay.value(), teamId);
}

// Returns a new object at each call, so two lists share the stored repositories behind it but not
// the use cases themselves.
std::shared_ptr<MarketsPlayTradesProposalsListUseCases> MarketsPlayTradesDIContainer::listUseCases() const {
    return std::make_shared<MarketsPlayTradesProposalsListUseCases>(leagueRepository, playersRepository, userRepository);
}

std::shared_ptr<MarketsPlayTradesMovementsListViewModel> MarketsPlayTradesDIContainer::makeMovementsListViewModel(
    Router router) const {
    // The view model follows the market through the observable, but its repository wraps a service
    // fixed to the item current at this call. After a change of market a new view model is needed
    // for the service to address it.
    return std::make_shared<MarketsPlayTradesMovementsListViewModel>(
        relay.asObservable(), std::make_shared<DefaultMarketsPlayTradesMovementsListRepository>(makeMovementsService()),
        listUseCases(), std::move(router));
}

std::shared_ptr<MarketsPlayTradesTeamMovementsViewModel> MarketsPlayTradesDIContainer::makeTeamMovementsViewModel(
    const MarketsPlayTradesProposalsListResponseDTO& response, const MarketsTeam& team, Router router) const {
    // Seeded with the page the list loaded and its cursor, so the bottom of the list reaches older trades.
    auto service = makeTeamMovementsService(team.id);
    // The cursor goes in before the service is moved into the repository, after which the local
    // pointer is empty. Without it the next request would start again from the first page, which
    // the seed already holds.
    service->lastId = response.lstid;
    // This local hides the container's own market repository of the same name. An answer without
    // "oprs" seeds it with an empty list.
    auto repository = std::make_shared<DefaultMarketsPlayTradesMovementsListRepository>(
        std::move(service), response.oprs.value_or(std::vector<MarketsPlayTradesProposalDTO>{}));
    return std::make_shared<MarketsPlayTradesTeamMovementsViewModel>(team, std::move(repository), listUseCases(),
                                                                     std::move(router));
}

// Common assembly of the sent and received lists. The service decides which proposals are loaded
// and isSent tells the view model which side it shows, so the two must agree; the two callers
// below are where they are paired.
std::shared_ptr<MarketsPlayTradesProposalsListViewModel> MarketsPlayTradesDIContainer::proposalsList(
    std::shared_ptr<MarketsPlayTradesProposalsListService> service, bool isSent, Router router) const {
    return std::make_shared<MarketsPlayTradesProposalsListViewModel>(
        relay.asObservable(), std::make_shared<DefaultMarketsPlayTradesProposalsListRepository>(std::move(service)),
        std::move(router), listUseCases(), isSent);
}

std::shared_ptr<MarketsPlayTradesProposalsListViewModel> MarketsPlayTradesDIContainer::makeSentProposalsViewModel(
    Router router) const {
    return proposalsList(makeSentProposalsService(), true, std::move(router));
}

std::shared_ptr<MarketsPlayTradesProposalsListViewModel> MarketsPlayTradesDIContainer::makeReceivedProposalsViewModel(
    Router router) const {
    return proposalsList(makeReceivedProposalsService(), false, std::move(router));
}

std::shared_ptr<MarketsPlayTradesProposalsListsContainer> MarketsPlayTradesDIContainer::makeProposalsListsContainer(
    Router router) const {
    // Wraps a view model in its controller with a refresh control of its own, so the two lists do
    // not share one.
    const auto list = [](std::shared_ptr<MarketsPlayTradesProposalsListViewModel> model) {
        return std::make_shared<MarketsPlayTradesProposalsListController>(std::move(model),
                                                                          std::make_shared<ui::RefreshControl>());
    };
    // The router is copied into both calls rather than moved: the order in which the arguments are
    // evaluated is unspecified, and a move in one could leave the other with an emptied router.
    return std::make_shared<MarketsPlayTradesProposalsListsContainer>(list(makeSentProposalsViewModel(router)),
                                                                      list(makeReceivedProposalsViewModel(router)));
}

// The detail repository is created here and takes nothing from the container, unlike the league
// and players repositories, which are the shared ones.
std::shared_ptr<MarketsPlayTradesProposalDetailUseCases> MarketsPlayTradesDIContainer::detailUseCases() const {
    return std::make_shared<MarketsPlayTradesProposalDetailUseCases>(
        std::make_shared<DefaultMarketsPlayTradesProposalDetailRepository>(), leagueRepository, playersRepository);
}

// Opens a proposal that already exists. It differs from the overload below by the teams refresh
// use case it passes; both follow the current item through the observable.
std::shared_ptr<MarketsPlayTradesProposalDetailViewModel> MarketsPlayTradesDIContainer::makeProposalDetailViewModel(
    const MarketsPlayTradesProposal& proposal, Router router) const {
    return std::make_shared<MarketsPlayTradesProposalDetailViewModel>(proposal, detailUseCases(),
                                                                      std::make_shared<MarketsPlayRefreshFantaTeamsUseCase>(),
                                                                      relay.asObservable(), std::move(router));
}

// Starts a new proposal addressed to the given team, so there is no proposal to pass and no teams
// refresh.
std::shared_ptr<MarketsPlayTradesProposalDetailViewModel> MarketsPlayTradesDIContainer::makeProposalDetailViewModel(
    const MarketsTeam& team, Router router) const {
    return std::make_shared<MarketsPlayTradesProposalDetailViewModel>(team, detailUseCases(), relay.asObservable(),
                                                                      std::move(router));
}

std::shared_ptr<MarketsPlayTradesProposalPopupViewModel> MarketsPlayTradesDIContainer::makeProposalPopupViewModel(
    const MarketsPlayTradesProposal& proposal) const {
    // Stays empty when the container has no sponsor use case, and the popup is then built without
    // a sponsor. The pointer must be checked before the call.
    std::optional<SectionSponsorItem> sponsor;
    if (sponsorUseCase)
        sponsor = sponsorUseCase->execute(SectionSponsor::Section::tradesMarket, SectionSponsor::SubSection::extra);
    // The flag marks the side: true with the offered players and credits, false with the requested
    // ones. Players, credits and flag have to be changed together, or the popup would show one
    // side's values as the other's.
    return std::make_shared<MarketsPlayTradesProposalPopupViewModel>(
        MarketsPlayTradesProposalPlayersViewModel(proposal.playersOffered, proposal.creditsOffered, true),
        MarketsPlayTradesProposalPlayersViewModel(proposal.playersRequested, proposal.creditsRequested, false), sponsor);
}

// The view model receives the relay itself, not just its observable as the list view models do,
// together with the stored league, user and roster repositories.
std::shared_ptr<MarketsPlayTradesProposeController> MarketsPlayTradesDIContainer::makeProposeController(Router router) const {
    return std::make_shared<MarketsPlayTradesProposeController>(std::make_shared<MarketsPlayTradesProposeViewModel>(
        relay, leagueRepository, userRepository, rosterRepository, std::move(router)));
}

// The selection is passed in as a relay rather than as a list, so the screen works on the caller's
// channel and needs no router to report back. The roster players are a plain list, fixed when the
// screen is built.
std::shared_ptr<MarketsPlayTradesPlayersSelectionController> MarketsPlayTradesDIContainer::makePlayersSelectionController(
    const MarketsTeam& team, rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
    std::vector<MarketsPlayGenericFreeAgent> rosterPlayers) const {
    return std::make_shared<MarketsPlayTradesPlayersSelectionController>(std::make_shared<MarketsTradesPlayersSelectionViewModel>(
        team, std::move(selectedPlayers), std::move(rosterPlayers), leagueRepository, playersRepository));
}

// Each tab gets a copy of the router, since all four need one. The order of the entries is the
// order handed to the builder, and the icon names must match those registered in
// registerMarketsPlayTradesResources.
std::shared_ptr<ui::TabBarController> MarketsPlayTradesDIContainer::makeTabs(Router router) const {
    // The hub (tag 0), the propose tab, the proposals and the movements (tag 1).
    return MarketsPlayTabBarBuilder::build(
        {{makeHubController(router), "Hub", "markets_play_hub_tabbar_icon", 0},
         {makeProposeController(router), "Scambia", "markets_play_propose_tabbar_icon", 1},
         {makeProposalsListsContainer(router), "Proposte", "markets_play_proposals_tabbar_icon", 1},
         {std::make_shared<MarketsPlayTradesMovementsListController>(makeMovementsListViewModel(router)), "Movimenti",
          "markets_play_movements_tabbar_icon", 1}},
        sponsorUseCase, SectionSponsor::Section::tradesMarket);
}

// The base is initialised before diContainer, so flow() is called while container still holds its
// pointer; the move into the member comes after it.
MarketsPlayTradesCoordinator::MarketsPlayTradesCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                                                           std::shared_ptr<MarketsPlayTradesDIContainer> container)
    : MarketsPlayKindCoordinator(std::move(rootViewController), container->flow()), diContainer(std::move(container)) {}

std::shared_ptr<ui::TabBarController> MarketsPlayTradesCoordinator::makeTabs() { return diContainer->makeTabs(strongRouter()); }

// Two kinds of "nothing" are kept apart here. An empty optional means the route is not one of
// those handled here, while Transition::none() means the route is known but lacks the data its
// screen needs, so no screen is opened.
std::optional<ui::Transition> MarketsPlayTradesCoordinator::kindTransition(const MarketsPlayTradesRoute& route) {
    using K = MarketsPlayTradesRoute::Kind;
    // A screen the module opened through the adaptive rule closes the same way.
    const auto close = [] { return marketsPlayIsPhone() ? ui::Transition::pop() : ui::Transition::dismiss(); };
    switch (route.kind) {
    case K::closeProposal: return close();
    case K::proposalPopup:
        // The check precedes close(), so a popup route without a proposal leaves the detail on
        // screen.
        if (!route.proposal) return ui::Transition::none();
        // The detail goes first, so the popup is presented by the screen that remains.
        return ui::Transition::multiple(
            {close(), ui::Transition::present(std::make_shared<MarketsPlayTradesProposalPopupController>(
                          diContainer->makeProposalPopupViewModel(*route.proposal)))});
    // The team picks the overload of makeProposalDetailViewModel that starts a new proposal; the
    // next case passes a proposal to the same controller type and so opens an existing one.
    case K::createProposal:
        if (!route.team) return ui::Transition::none();
        return adaptiveNavigationTransition(std::make_shared<MarketsPlayTradesProposalDetailController>(
            diContainer->makeProposalDetailViewModel(*route.team, strongRouter())));
    case K::proposalDetail:
        if (!route.proposal) return ui::Transition::none();
        return adaptiveNavigationTransition(std::make_shared<MarketsPlayTradesProposalDetailController>(
            diContainer->makeProposalDetailViewModel(*route.proposal, strongRouter())));
    case K::playersSelection:
        // Both the team and the selection relay are required. The tradable players are handed on
        // unchecked, so an empty list still opens the screen.
        if (!route.team || !route.selectedPlayers) return ui::Transition::none();
        return adaptiveNavigationTransition(
            diContainer->makePlayersSelectionController(*route.team, *route.selectedPlayers, route.tradablePlayers));
    case K::teamDetail:
        // The first page was loaded before the route was triggered, and the new view model is
        // seeded from it. Without the page there would be neither records nor a cursor to continue
        // from.
        if (!route.firstPage || !route.team) return ui::Transition::none();
        return adaptiveNavigationTransition(std::make_shared<MarketsPlayTradesTeamMovementsController>(
            diContainer->makeTeamMovementsViewModel(*route.firstPage, *route.team, strongRouter())));
    default: return std::nullopt;
    }
}

// Gives one section without a header, with the rows in display order: start, end, then the maximum
// number of trades.
std::vector<MarketsPlayRulesSection> MarketsPlayTradesRulesGetSectionsUseCase::sections(const MarketsPlayTradesItem& item) const {
    return {MarketsPlayRulesSection{MarketsPlayRulesSectionType::noHeader(),
                                    {startDateRow(item), endDateRow(item), maxTradesNumberRow(item)}}};
}

// There are three outcomes: a maximum that is not fixed shows the localized "free" text, a fixed
// one with count 3 shows "3", and a fixed one without a count keeps the dash. isFixed is tested
// first, so a count on a free maximum is ignored.
MarketsPlayRulesCellType MarketsPlayTradesRulesGetSectionsUseCase::maxTradesNumberRow(const MarketsPlayTradesItem& item) const {
    std::string value = "-";
    if (!item.maxTradesNumber.isFixed) value = localizedString("markets_play.rules.free.value");
    else if (item.maxTradesNumber.count) value = std::to_string(*item.maxTradesNumber.count);
    return marketsPlayBidRulesRow("markets_play.rules.max_trades_number.title", std::move(value));
}

// Registers what the trades screens look up by name. A colour or image renamed here must be
// renamed where it is used; the four tab bar icons, for instance, are spelled out again in
// makeTabs.
void registerMarketsPlayTradesResources() {
    MarketsPlayTradesProposalDetailController::registerLayout();
    registerMarketsColors({
        {"rejected1", 0xD93A2B, 0xFF7466},
        {"rejected2", 0xF2776B, 0xFF9D93},
        {"accepted1", 0x2E9E48, 0x5CC873},
        {"accepted2", 0x6CC981, 0x8EE0A2},
    });
    registerMarketsImages(
        {"markets_play_trades_date_icon", "markets_play_credits_icon", "markets_play_hub_tabbar_icon",
         "markets_play_propose_tabbar_icon", "markets_play_proposals_tabbar_icon", "markets_play_movements_tabbar_icon",
         "markets_placeholder_cart", "markets_placeholder_error", "markets_nav_bar_image",
         "markets_play_trades_proposal_up_arrows", "markets_play_trades_proposal_down_arrows",
         "markets_play_trades_proposal_rejected_up_arrows", "markets_play_trades_proposal_rejected_down_arrows",
         "markets_play_trades_proposal_accepted_up_arrows", "markets_play_trades_proposal_accepted_down_arrows"},
        24, 24);
}

} // namespace drovo
