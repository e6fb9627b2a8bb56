#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesCoordinator.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayAdaptiveNavigation.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailRows.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRosterController.hpp"
#include "Core/Scenes/Markets/Play/MyRoster/MarketsPlayMyRosterViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRules.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRulesController.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterRulesViewModel.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabletContainerController.hpp"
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
#include "Core/View/Components/GenericStyleablePopupController.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModelGeneric.hpp"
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

namespace {

std::shared_ptr<ui::ViewController> marketsPlayTradesRules(const MarketsPlayTradesItem& item,
                                                       std::shared_ptr<MarketsPlayTradesRulesGetSectionsUseCase> sections) {
    auto model = std::make_shared<MarketsPlayRulesViewModel<MarketsPlayTradesItem>>(
        item, std::make_shared<MarketsPlayRulesGetHeaderUseCase>(), std::move(sections));
    return std::make_shared<MarketsPlayRulesController>(model);
}

} // namespace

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

std::shared_ptr<ui::ViewController> MarketsPlayTradesDIContainer::makeRulesController() const {
    return marketsPlayTradesRules(relay.value(), std::make_shared<MarketsPlayTradesRulesGetSectionsUseCase>(
                                                 std::make_shared<MarketsPlayTradesRulesRepository>()));
}

std::shared_ptr<ui::ViewController> MarketsPlayTradesDIContainer::makeMainController(Router router) const {
    auto hub = makeHubController(router);
    auto propose = makeProposeController(router);
    auto proposals = makeProposalsListsContainer(router);
    auto movements = makeMovementsListController(router);
    auto tabs = makeTradesTabBarController(hub, propose, proposals, movements, sponsorUseCase);
    if (MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::pad)
        return std::make_shared<MarketsPlayTabletContainerController>(tabs);
    return tabs;
}

std::shared_ptr<MarketsPlayTabBarController> makeTradesTabBarController(
    std::shared_ptr<ui::ViewController> hub, std::shared_ptr<ui::ViewController> propose,
    std::shared_ptr<ui::ViewController> proposals, std::shared_ptr<ui::ViewController> movements,
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase) {
    const auto tab = [](ui::ViewController& controller, const char* title, const char* image, int tag) {
        controller.tabBarItem() = ui::TabBarItem(title, ui::Image::named(image));
        controller.tabBarItem().imageInsets = {6, 0, -6, 0};
        controller.tabBarItem().tag = tag;
    };
    tab(*hub, "Hub", "markets_play_hub_tabbar_icon", 0);
    tab(*propose, "Scambia", "markets_play_propose_tabbar_icon", 1);
    tab(*proposals, "Proposte", "markets_play_proposals_tabbar_icon", 1);
    tab(*movements, "Movimenti", "markets_play_movements_tabbar_icon", 1);
    auto tabs = std::make_shared<MarketsPlayTabBarController>(std::move(sponsorUseCase), SectionSponsor::Section::tradesMarket);
    tabs->setViewControllers({std::move(hub), std::move(propose), std::move(proposals), std::move(movements)}, true);
    return tabs;
}

MarketsPlayTradesCoordinator::MarketsPlayTradesCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                                                           std::shared_ptr<MarketsPlayTradesDIContainer> container)
    : ui::Coordinator<MarketsPlayTradesRoute>(std::move(rootViewController)), diContainer(std::move(container)) {}

ui::Transition MarketsPlayTradesCoordinator::prepareTransition(MarketsPlayTradesRoute route) {
    using K = MarketsPlayTradesRoute::Kind;
    // A screen the module opened through the adaptive rule closes the same way.
    const auto close = [] {
        return MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::phone ? ui::Transition::pop()
                                                                                         : ui::Transition::dismiss();
    };
    switch (route.kind) {
    case K::main: return ui::Transition::push(diContainer->makeMainController(strongRouter()));
    case K::pop: return ui::Transition::pop();
    case K::closeProposal: return close();
    case K::rules: return adaptiveNavigationTransition(diContainer->makeRulesController());
    case K::popup:
        if (!route.popupModel) break;
        return ui::Transition::present(std::make_shared<GenericStyleablePopupController>(route.popupModel));
    case K::proposalPopup:
        if (!route.proposal) break;
        // The detail goes first, so the popup is presented by the screen that remains.
        return ui::Transition::multiple(
            {close(), ui::Transition::present(std::make_shared<MarketsPlayTradesProposalPopupController>(
                          diContainer->makeProposalPopupViewModel(*route.proposal)))});
    case K::rosterRules: {
        if (!route.rosterInfo || !route.rosterOptions) break;
        MarketsPlayRosterRulesUseCases useCases{
            std::make_shared<MarketsPlayRosterRulesGetSectionsUseCase>(diContainer->leagueRepository)};
        auto model = std::make_shared<MarketsPlayRosterRulesViewModel>(useCases, *route.rosterInfo, *route.rosterOptions,
                                                                       diContainer->relay.value().type);
        return ui::Transition::present(std::make_shared<MarketsPlayRosterRulesController>(model));
    }
    case K::myRoster: {
        if (!route.rosterInfo) break;
        const auto& league = diContainer->leagueRepository;
        auto model = std::make_shared<MarketsPlayMyRosterViewModel>(
            MarketsType::trades, *route.rosterInfo, diContainer->playersRepository,
            league && league->leagueType() == LeagueType::velandra, route.underOptions);
        return adaptiveNavigationTransition(std::make_shared<MarketsPlayMyRosterController>(model));
    }
    case K::createProposal:
        if (!route.team) break;
        return adaptiveNavigationTransition(diContainer->makeProposalDetailController(*route.team, strongRouter()));
    case K::proposalDetail:
        if (!route.proposal) break;
        return adaptiveNavigationTransition(diContainer->makeProposalDetailController(*route.proposal, strongRouter()));
    case K::playersSelection:
        if (!route.team || !route.selectedPlayers) break;
        return adaptiveNavigationTransition(
            diContainer->makePlayersSelectionController(*route.team, *route.selectedPlayers, route.tradablePlayers));
    case K::teamDetail:
        if (!route.firstPage || !route.team) break;
        return adaptiveNavigationTransition(std::make_shared<MarketsPlayTradesTeamMovementsController>(
            diContainer->makeTeamMovementsViewModel(*route.firstPage, *route.team, strongRouter())));
    }
    return ui::Transition::none();
}

} // namespace drovo
