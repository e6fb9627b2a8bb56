#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesCoordinator.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRules.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayAdaptiveNavigation.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHubController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHubViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesPlayersSelectionController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalPopupController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalPopupViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsListController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalsListsContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposeController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposeViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesTeamMovementsController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesTeamMovementsViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsTradesPlayersSelectionViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRefreshFantaTeamsUseCase.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesHub.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesMovementsList.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDetailController.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesServices.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesUseCases.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/RefreshControl.hpp"
#include "Platform/UI/TabBarItem.hpp"

namespace drovo {

MarketsPlayKindFlow MarketsPlayTradesDIContainer::flow() const {
    auto policy = marketsPlayKindPolicy(relay, MarketsType::trades, SectionSponsor::Section::tradesMarket);
    policy.makeRules = marketsPlayKindRules<MarketsPlayTradesRulesGetSectionsUseCase, MarketsPlayTradesRulesRepository>(relay);
    return {{leagueRepository, userRepository, playersRepository, rosterRepository, sponsorUseCase}, std::move(policy)};
}

std::shared_ptr<MarketsPlayTradesHubViewModel> MarketsPlayTradesDIContainer::makeHubViewModel(Router router) const {
    return std::make_shared<MarketsPlayTradesHubViewModel>(
        relay, repository, rosterRepository, leagueRepository, userRepository,
        std::make_shared<MarketsPlayTradesHubUseCases>(leagueRepository, playersRepository), sponsorUseCase, std::move(router));
}

std::shared_ptr<MarketsPlayTradesHubController> MarketsPlayTradesDIContainer::makeHubController(Router router) const {
    auto provider = std::make_shared<MarketsPlayTradesHubLayoutProvider>();
    auto controller = std::make_shared<MarketsPlayTradesHubController>(makeHubViewModel(std::move(router)), provider);
    provider->delegate = controller;
    return controller;
}

std::shared_ptr<MarketsPlayTradesProposalsListService> MarketsPlayTradesDIContainer::makeSentProposalsService() const {
    const auto item = relay.value();
    return std::make_shared<MarketsPlayTradesSentProposalsService>(item.id, item.division, std::nullopt);
}

std::shared_ptr<MarketsPlayTradesProposalsListService> MarketsPlayTradesDIContainer::makeReceivedProposalsService() const {
    const auto item = relay.value();
    return std::make_shared<MarketsPlayTradesReceivedProposalsService>(item.id, item.division, std::nullopt);
}

std::shared_ptr<MarketsPlayTradesProposalsListService> MarketsPlayTradesDIContainer::makeMovementsService() const {
    const auto item = relay.value();
    return std::make_shared<MarketsPlayTradesMovementsService>(item.id, item.division, std::nullopt);
}

std::shared_ptr<MarketsPlayTradesProposalsListService>
MarketsPlayTradesDIContainer::makeTeamMovementsService(std::int64_t teamId) const {
    const auto item = relay.value();
    return std::make_shared<MarketsPlayTradesTeamMovementsService>(item.id, item.division, teamId);
}

std::shared_ptr<MarketsPlayTradesMovementsListViewModel>
MarketsPlayTradesDIContainer::makeMovementsListViewModel(Router router) const {
    return std::make_shared<MarketsPlayTradesMovementsListViewModel>(
        relay.asObservable(), std::make_shared<DefaultMarketsPlayTradesMovementsListRepository>(makeMovementsService()),
        std::make_shared<MarketsPlayTradesMovementsListUseCases>(leagueRepository, playersRepository, userRepository),
        std::move(router));
}

std::shared_ptr<MarketsPlayTradesMovementsListController>
MarketsPlayTradesDIContainer::makeMovementsListController(Router router) const {
    return std::make_shared<MarketsPlayTradesMovementsListController>(makeMovementsListViewModel(std::move(router)));
}

std::shared_ptr<MarketsPlayTradesTeamMovementsViewModel> MarketsPlayTradesDIContainer::makeTeamMovementsViewModel(
    const MarketsPlayTradesProposalsListResponseDTO& response, const MarketsTeam& team, Router router) const {
    // Seeded with the page the list loaded and its cursor, so the bottom of the list reaches older trades.
    auto service = makeTeamMovementsService(team.id);
    service->lastId = response.lstid;
    auto repository = std::make_shared<DefaultMarketsPlayTradesMovementsListRepository>(
        std::move(service), response.oprs.value_or(std::vector<MarketsPlayTradesProposalDTO>{}));
    return std::make_shared<MarketsPlayTradesTeamMovementsViewModel>(
        response.oprs, response.lstid, team, std::move(repository),
        std::make_shared<MarketsPlayTradesMovementsListUseCases>(leagueRepository, playersRepository, userRepository),
        std::move(router));
}

std::shared_ptr<MarketsPlayTradesProposalsListViewModel> MarketsPlayTradesDIContainer::makeSentProposalsViewModel(Router router) const {
    return std::make_shared<MarketsPlayTradesProposalsListViewModel>(
        relay.asObservable(), std::make_shared<DefaultMarketsPlayTradesProposalsListRepository>(makeSentProposalsService()),
        std::move(router),
        std::make_shared<MarketsPlayTradesProposalsListUseCases>(leagueRepository, playersRepository, userRepository), true);
}

std::shared_ptr<MarketsPlayTradesProposalsListController> MarketsPlayTradesDIContainer::makeSentProposalsController(Router router) const {
    return std::make_shared<MarketsPlayTradesProposalsListController>(makeSentProposalsViewModel(std::move(router)),
                                                                      std::make_shared<ui::RefreshControl>());
}

std::shared_ptr<MarketsPlayTradesProposalsListViewModel>
MarketsPlayTradesDIContainer::makeReceivedProposalsViewModel(Router router) const {
    return std::make_shared<MarketsPlayTradesProposalsListViewModel>(
        relay.asObservable(), std::make_shared<DefaultMarketsPlayTradesProposalsListRepository>(makeReceivedProposalsService()),
        std::move(router),
        std::make_shared<MarketsPlayTradesProposalsListUseCases>(leagueRepository, playersRepository, userRepository), false);
}

std::shared_ptr<MarketsPlayTradesProposalsListController>
MarketsPlayTradesDIContainer::makeReceivedProposalsController(Router router) const {
    return std::make_shared<MarketsPlayTradesProposalsListController>(makeReceivedProposalsViewModel(std::move(router)),
                                                                      std::make_shared<ui::RefreshControl>());
}

std::shared_ptr<MarketsPlayTradesProposalsListsContainer> MarketsPlayTradesDIContainer::makeProposalsListsContainer(Router router) const {
    return std::make_shared<MarketsPlayTradesProposalsListsContainer>(makeSentProposalsController(router),
                                                                      makeReceivedProposalsController(router));
}

std::shared_ptr<MarketsPlayTradesProposalDetailViewModel>
MarketsPlayTradesDIContainer::makeProposalDetailViewModel(const MarketsPlayTradesProposal& proposal, Router router) const {
    auto useCases = std::make_shared<MarketsPlayTradesProposalDetailUseCases>(
        std::make_shared<DefaultMarketsPlayTradesProposalDetailRepository>(), leagueRepository, playersRepository);
    return std::make_shared<MarketsPlayTradesProposalDetailViewModel>(proposal, leagueRepository, std::move(useCases),
                                                                     std::make_shared<MarketsPlayRefreshFantaTeamsUseCase>(),
                                                                     relay.asObservable(), std::move(router));
}

std::shared_ptr<MarketsPlayTradesProposalDetailViewModel>
MarketsPlayTradesDIContainer::makeProposalDetailViewModel(const MarketsTeam& team, Router router) const {
    auto useCases = std::make_shared<MarketsPlayTradesProposalDetailUseCases>(
        std::make_shared<DefaultMarketsPlayTradesProposalDetailRepository>(), leagueRepository, playersRepository);
    return std::make_shared<MarketsPlayTradesProposalDetailViewModel>(team, leagueRepository, std::move(useCases),
                                                                     relay.asObservable(), std::move(router));
}

std::shared_ptr<MarketsPlayTradesProposalDetailController>
MarketsPlayTradesDIContainer::makeProposalDetailController(const MarketsTeam& team, Router router) const {
    return std::make_shared<MarketsPlayTradesProposalDetailController>(makeProposalDetailViewModel(team, std::move(router)));
}

std::shared_ptr<MarketsPlayTradesProposalDetailController>
MarketsPlayTradesDIContainer::makeProposalDetailController(const MarketsPlayTradesProposal& proposal, Router router) const {
    return std::make_shared<MarketsPlayTradesProposalDetailController>(makeProposalDetailViewModel(proposal, std::move(router)));
}

std::shared_ptr<MarketsPlayTradesProposalPopupViewModel>
MarketsPlayTradesDIContainer::makeProposalPopupViewModel(const MarketsPlayTradesProposal& proposal) const {
    std::optional<SectionSponsorItem> sponsor;
    if (sponsorUseCase) sponsor = sponsorUseCase->execute(SectionSponsor::Section::tradesMarket, SectionSponsor::SubSection::extra);
    return std::make_shared<MarketsPlayTradesProposalPopupViewModel>(
        MarketsPlayTradesProposalPlayersViewModel(proposal.playersOffered, proposal.creditsOffered, true),
        MarketsPlayTradesProposalPlayersViewModel(proposal.playersRequested, proposal.creditsRequested, false), sponsor);
}

std::shared_ptr<MarketsPlayTradesProposeController> MarketsPlayTradesDIContainer::makeProposeController(Router router) const {
    return std::make_shared<MarketsPlayTradesProposeController>(std::make_shared<MarketsPlayTradesProposeViewModel>(
        relay, leagueRepository, userRepository, rosterRepository, std::move(router)));
}

std::shared_ptr<MarketsPlayTradesPlayersSelectionController> MarketsPlayTradesDIContainer::makePlayersSelectionController(
    const MarketsTeam& team, rx::BehaviorRelay<std::vector<MarketsPlayer>> selectedPlayers,
    std::vector<MarketsPlayGenericFreeAgent> rosterPlayers) const {
    return std::make_shared<MarketsPlayTradesPlayersSelectionController>(std::make_shared<MarketsTradesPlayersSelectionViewModel>(
        team, std::move(selectedPlayers), std::move(rosterPlayers), leagueRepository, playersRepository));
}

std::shared_ptr<ui::TabBarController> MarketsPlayTradesDIContainer::makeTabs(Router router) const {
    std::shared_ptr<ui::ViewController> hub = makeHubController(router);
    std::shared_ptr<ui::ViewController> propose = makeProposeController(router);
    std::shared_ptr<ui::ViewController> proposals = makeProposalsListsContainer(router);
    std::shared_ptr<ui::ViewController> movements = makeMovementsListController(router);
    // The hub (tag 0), the propose tab, the proposals and the movements (tag 1).
    const auto tab = [](ui::ViewController& controller, const char* title, const char* image, int tag) {
        controller.tabBarItem() = ui::TabBarItem(title, ui::Image::named(image));
        controller.tabBarItem().imageInsets = {6, 0, -6, 0};
        controller.tabBarItem().tag = tag;
    };
    tab(*hub, "Hub", "markets_play_hub_tabbar_icon", 0);
    tab(*propose, "Scambia", "markets_play_propose_tabbar_icon", 1);
    tab(*proposals, "Proposte", "markets_play_proposals_tabbar_icon", 1);
    tab(*movements, "Movimenti", "markets_play_movements_tabbar_icon", 1);
    auto tabs = std::make_shared<MarketsPlayTabBarController>(sponsorUseCase, SectionSponsor::Section::tradesMarket);
    tabs->setViewControllers({std::move(hub), std::move(propose), std::move(proposals), std::move(movements)}, true);
    return tabs;
}

MarketsPlayTradesCoordinator::MarketsPlayTradesCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                                                           std::shared_ptr<MarketsPlayTradesDIContainer> container)
    : MarketsPlayKindCoordinator(std::move(rootViewController), container->flow()), diContainer(std::move(container)) {}

std::shared_ptr<ui::TabBarController> MarketsPlayTradesCoordinator::makeTabs() { return diContainer->makeTabs(strongRouter()); }

std::optional<ui::Transition> MarketsPlayTradesCoordinator::kindTransition(const MarketsPlayTradesRoute& route) {
    using K = MarketsPlayTradesRoute::Kind;
    // A screen the module opened through the adaptive rule closes the same way.
    const auto close = [] {
        return MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone ? ui::Transition::pop()
                                                                                         : ui::Transition::dismiss();
    };
    switch (route.kind) {
    case K::closeProposal: return close();
    case K::proposalPopup:
        if (!route.proposal) return ui::Transition::none();
        // The detail goes first, so the popup is presented by the screen that remains.
        return ui::Transition::multiple(
            {close(), ui::Transition::present(std::make_shared<MarketsPlayTradesProposalPopupController>(
                          diContainer->makeProposalPopupViewModel(*route.proposal)))});
    case K::createProposal:
        if (!route.team) return ui::Transition::none();
        return adaptiveNavigationTransition(diContainer->makeProposalDetailController(*route.team, strongRouter()));
    case K::proposalDetail:
        if (!route.proposal) return ui::Transition::none();
        return adaptiveNavigationTransition(diContainer->makeProposalDetailController(*route.proposal, strongRouter()));
    case K::playersSelection:
        if (!route.team || !route.selectedPlayers) return ui::Transition::none();
        return adaptiveNavigationTransition(
            diContainer->makePlayersSelectionController(*route.team, *route.selectedPlayers, route.tradablePlayers));
    case K::teamDetail:
        if (!route.firstPage || !route.team) return ui::Transition::none();
        return adaptiveNavigationTransition(std::make_shared<MarketsPlayTradesTeamMovementsController>(
            diContainer->makeTeamMovementsViewModel(*route.firstPage, *route.team, strongRouter())));
    default: return std::nullopt;
    }
}

} // namespace drovo
