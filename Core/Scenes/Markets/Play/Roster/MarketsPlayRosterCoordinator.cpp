
/*
 * Builds the roster market's screens and moves between them. `openMarketsRosters` makes a
 * container and a coordinator and triggers the main route; `prepareTransition` then turns each
 * route into a push, a popup or nothing, asking the container for most screens. The container owns
 * the shared repositories and the division relay, and its make methods wire models, use cases and
 * controllers. Screens that can lead further receive the router and send new routes through it,
 * while the carts get the selection their route carries.
 */
#include "Core/Scenes/Markets/Create/Services/MarketsCreateWizardNetworkRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/Markets.hpp"
#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilter.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindRouters.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayCartKit.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Carts/MarketsPlayRosterCarts.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterMovementsList.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterPurchase.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterPurchaseController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterReleasablePlayers.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterReleasablePlayersController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsList.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsListController.hpp"
#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterHomeController.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterMarketRepositories.hpp"
#include "Core/Scenes/Markets/Play/Roster/Network/MarketsPlayRosterServices.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/View/Components/Popups/GenericStyleablePopupController.hpp"
#include "Core/ViewControllers/WebView/WebViewController.hpp"
#include "Core/ViewControllers/WebView/WebViewViewModel.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/NavigationItem.hpp"
#include "Platform/UI/TabBar.hpp"

namespace drovo {

namespace {

// The market's two-tab screen over the tabs given.
std::shared_ptr<ui::ViewController> marketsRosterHome(const std::vector<MarketsPlayTab>& tabs) {
    // Shared by the main screen and a team's operations, so both get the same bar and title; the
    // order of `tabs` is passed on unchanged.
    auto home = std::make_shared<MarketsPlayRosterHomeController>();
    home->setViewControllers(MarketsPlayTabBarBuilder::tabItems(tabs), true);
    return home;
}

} // namespace

// `selectedDivision` is read from `leagueRepository` while the members are being initialised. C++
// follows the order of declaration in the class, not of this list, so the repository has to stay
// declared ahead of the relay.
MarketsPlayRosterDIContainer::MarketsPlayRosterDIContainer()
    : leagueRepository(std::make_shared<DefaultMarketsLeagueRepository>()),
      userRepository(std::make_shared<DefaultMarketsUserRepository>()),
      selectedDivision(leagueRepository->userDivision()),
      playersRepository(std::make_shared<RealmMarketsPlayRepository>()) {}

MarketsPlayRosterDIContainer::~MarketsPlayRosterDIContainer() = default;

// Builds a new use case and open-state repository on each call, while the league and user
// repositories are the container's own and shared with the other screens.
std::shared_ptr<MarketsPlayRosterTeamsListGetMarketStateUseCase> MarketsPlayRosterDIContainer::makeMarketStateUseCase() const {
    return std::make_shared<MarketsPlayRosterTeamsListGetMarketStateUseCase>(
        userRepository, std::make_shared<MarketsPlayRosterOpenStateNetworkRepository>(), leagueRepository);
}

// The use cases are matched by position, so their order here has to follow
// `MarketsPlayRosterTeamsListUseCases`. The last two, opening operations and importing a roster,
// take the router because they lead to other screens.
MarketsPlayRosterTeamsListUseCases MarketsPlayRosterDIContainer::makeTeamsListUseCases(Router router) const {
    return {makeMarketStateUseCase(),
            std::make_shared<MarketsPlayRosterTeamsListGetTeamCellsUseCase>(leagueRepository),
            std::make_shared<MarketsPlayRosterTeamsListGetEmptyViewModelUseCase>(),
            std::make_shared<MarketsPlayRosterGetDivisionsUseCase>(leagueRepository),
            std::make_shared<MarketsPlayRosterTeamsListOpenOperationsUseCase>(router),
            std::make_shared<MarketsPlayRosterTeamsListImportRosterUseCase>(leagueRepository, router)};
}

std::shared_ptr<MarketsPlayRosterMovementsListViewModel> MarketsPlayRosterDIContainer::makeMovementsList(
    Router router, MarketsPlayMovementsListType listType) const {
    // The inner braces fill the part that holds the repositories and the movements router; the
    // divisions use case stands beside it as the roster market's addition.
    MarketsPlayRosterMovementsListUseCases useCases{
        {leagueRepository, userRepository, playersRepository,
         std::make_shared<MarketsPlayKindMovementsRouter<MarketsPlayRosterRoute>>(router)},
        std::make_shared<MarketsPlayRosterGetDivisionsUseCase>(leagueRepository)};
    // The network repository is made for the division selected at this moment, while the model
    // also receives the relay itself. `listType` goes to both and has to be the same, or the
    // requests and the list would disagree about what is shown.
    return std::make_shared<MarketsPlayRosterMovementsListViewModel>(
        MarketsPlayRosterMovementsNetworkRepository::make(selectedDivision.value(), listType), std::move(useCases),
        selectedDivision, listType, leagueRepository->leagueType());
}

std::shared_ptr<ui::ViewController> MarketsPlayRosterDIContainer::makeMovementsContainerController(Router router) const {
    using T = MarketsPlayMovementsListType;
    // The same controller class serves both pages; the list type alone tells movements from
    // released players. Each page has a model of its own, but both models get the one division
    // relay.
    return std::make_shared<MarketsPlayMovementsContainerController>(std::vector<std::shared_ptr<ui::ViewController>>{
        std::make_shared<MarketsPlayRosterMovementsListController>(makeMovementsList(router, T::movements)),
        std::make_shared<MarketsPlayRosterMovementsListController>(makeMovementsList(router, T::releasedPlayers))});
}

std::shared_ptr<MarketsPlayMovementDetailViewModel> MarketsPlayRosterDIContainer::makeMovementDetailViewModel(
    const MarketsPlayMovementsResponse& response, const MarketsPlayMovementDetailType& subject,
    MarketsPlayMovementsListType listType) const {
    // Read once, so the detail and its service stay on the division that was selected when the
    // screen opened.
    const auto division = selectedDivision.value();
    std::shared_ptr<MarketsPlayMovementDetailService> service;
    // The variant's content picks the service: a team is looked up by team id, anything else is
    // taken to be a player. A further alternative in the variant would make `std::get` throw, so
    // it would need its own branch.
    if (const auto* team = std::get_if<MarketsTeam>(&subject))
        service = std::make_shared<MarketsPlayRosterTeamMovementsService>(division, team->id, listType);
    else
        service =
            std::make_shared<MarketsPlayRosterPlayerMovementsService>(division, std::get<MarketsPlayer>(subject).id, listType);
    return std::make_shared<MarketsPlayMovementDetailViewModel>(
        response, subject, std::make_shared<DefaultMarketsPlayMovementDetailNetworkRepository>(std::move(service)),
        MarketsPlayMovementDetailUseCases{leagueRepository, userRepository, playersRepository}, MarketsType::admin);
}

std::shared_ptr<ui::ViewController> MarketsPlayRosterDIContainer::makeMainController(Router router) const {
    // The team list gets the division relay rather than its value, as the movements pages do, so
    // both tabs work from the container's one selection.
    auto teams = std::make_shared<MarketsPlayRosterTeamsListController>(
        std::make_shared<MarketsPlayRosterTeamsListViewModel>(selectedDivision, makeTeamsListUseCases(router)));
    return marketsRosterHome({{teams, "Squadre", "markets_play_teams_tabbar_icon", 0},
                              {makeMovementsContainerController(router), "Movimenti", "markets_play_movements_tabbar_icon", 1}});
}

std::shared_ptr<ui::ViewController> MarketsPlayRosterDIContainer::makePurchaseCartController(
    rx::BehaviorRelay<MarketsPlayRosterPurchaseSelection> selection, std::int64_t teamId) const {
    // The selection relay is handed over as it came with the route, but the division is passed by
    // value: the cart is tied to the division and team it was opened for.
    auto model = std::make_shared<MarketsPlayRosterPurchaseCartViewModel>(
        leagueRepository, std::move(selection), std::make_shared<MarketsPlayRosterCartNetworkRepository>(),
        std::make_shared<MarketsPlayRefreshFantaTeamsUseCase>(), selectedDivision.value(), teamId);
    return std::make_shared<MarketsPlayRosterPurchaseCartController>(model);
}

std::shared_ptr<MarketsPlayRosterReleasablePlayersViewModel> MarketsPlayRosterDIContainer::makeReleasablePlayersViewModel(
    std::int64_t teamId, Router router) const {
    MarketsPlayRosterReleasablePlayersUseCases useCases{playersRepository,
                                                        std::make_shared<MarketsPlayRosterCartNetworkRepository>()};
    // `useCases` and `router` are finished with here and moved; the league repository stays the
    // container's and is shared.
    return std::make_shared<MarketsPlayRosterReleasablePlayersViewModel>(std::move(useCases), leagueRepository, std::move(router),
                                                                         selectedDivision.value(), teamId);
}

std::shared_ptr<ui::ViewController> MarketsPlayRosterDIContainer::makeOperationsController(std::int64_t teamId,
                                                                                           Router router) const {
    using S = MarketsPlayFreeAgentsSortingCriteria;
    using F = MarketsPlayFreeAgentsFilterType;
    const auto leagueType = leagueRepository->leagueType();
    const bool isVelandra = leagueType == LeagueType::velandra;
    // Leagues where teams may share players start sorted by quotation, the others by `xevp`. The
    // same value goes to the filter and to the filter's model below, so the order applied and the
    // order shown as chosen start out equal.
    const auto sorting = leagueRepository->allowsSamePlayers() ? S::quotation : S::xevp;
    auto filter = std::make_shared<MarketsPlayFreeAgentsFilter>(leagueType, sorting);
    auto filterViewModel = std::make_shared<MarketsPlayFreeAgentsFilterViewModel>(
        std::vector<S>{S::xevp, S::quotation, S::averageFantasyMark, S::gamesPlayed}, sorting,
        std::vector<F>{F::teams, isVelandra ? F::velandraRoles : F::classicRoles, F::age, F::range},
        std::make_shared<RealmMarketsPlayFreeAgentsFilterRepository>(), isVelandra, false);
    // Both tabs are built for the same team and division, and each gets the router, since purchase
    // and release lead on to their own carts.
    auto purchase = std::make_shared<MarketsPlayRosterPurchaseController>(std::make_shared<MarketsPlayRosterPurchaseViewModel>(
        std::make_shared<MarketsPlayRosterPurchaseNetworkRepository>(), leagueRepository, std::move(filter),
        std::move(filterViewModel), selectedDivision.value(), teamId, router));
    auto release = std::make_shared<MarketsPlayRosterReleasablePlayersController>(makeReleasablePlayersViewModel(teamId, router));
    return marketsRosterHome({{purchase, "Aggiungi", "markets_play_purchase_tabbar_icon", 0},
                              {release, "Svincola", "markets_play_release_tabbar_icon", 1}});
}

std::shared_ptr<ui::ViewController> MarketsPlayRosterDIContainer::makeReleaseCartController(
    rx::BehaviorRelay<MarketsPlayRosterReleaseSelection> selection, std::int64_t teamId) const {
    // The arguments come in another order than in the purchase cart: here the cart repository is
    // first and the league repository second.
    auto model = std::make_shared<MarketsPlayRosterReleaseCartViewModel>(
        std::make_shared<MarketsPlayRosterCartNetworkRepository>(), leagueRepository, std::move(selection),
        std::make_shared<MarketsPlayRefreshFantaTeamsUseCase>(), selectedDivision.value(), teamId);
    return std::make_shared<MarketsPlayRosterReleaseCartController>(model);
}

// The root is passed to the base class and the container is kept, so the shared repositories and
// the division relay live at least as long as the coordinator.
MarketsPlayRosterCoordinator::MarketsPlayRosterCoordinator(std::shared_ptr<ui::ViewController> root,
                                                           std::shared_ptr<MarketsPlayRosterDIContainer> container)
    : ui::OpenersStackCoordinator<MarketsPlayRosterRoute>(root), diContainer(std::move(container)) {}

// Maps a route to its transition. A route whose optional data is missing yields `none` instead of
// a screen, and those checks are what make the dereferences in each case valid.
ui::Transition MarketsPlayRosterCoordinator::prepareTransition(MarketsPlayRosterRoute route) {
    using K = MarketsPlayRosterRoute::Kind;
    // A bare back arrow: the screen below's long title would push this one's title off the centre.
    if (auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(rootViewController()))
        if (auto top = navigation->topViewController()) top->navigationItem().backButtonTitle = "";
    switch (route.kind) {
    case K::main: return ui::Transition::push(diContainer->makeMainController(strongRouter()));
    case K::operations: return ui::Transition::push(diContainer->makeOperationsController(route.teamId, strongRouter()));
    case K::cart:
        // The cart needs the list's own selection relay; without one there is nothing to build it
        // over. The release case below follows the same rule with its own selection.
        if (!route.purchaseSelection) return ui::Transition::none();
        return ui::Transition::push(diContainer->makePurchaseCartController(*route.purchaseSelection, route.teamId));
    case K::release:
        if (!route.releaseSelection) return ui::Transition::none();
        return ui::Transition::push(diContainer->makeReleaseCartController(*route.releaseSelection, route.teamId));
    case K::teamDetail:
    case K::playerDetail:
        // Both detail kinds share this branch, and the data, not the kind, picks the subject: a
        // team wins when both are set. The check guarantees that `route.player` holds a value
        // whenever the team is missing.
        if (!route.movements || !(route.team || route.player)) return ui::Transition::none();
        return ui::Transition::push(
            std::make_shared<MarketsPlayMovementDetailController>(diContainer->makeMovementDetailViewModel(
                *route.movements,
                route.team ? MarketsPlayMovementDetailType(*route.team) : MarketsPlayMovementDetailType(*route.player),
                route.listType)));
    case K::importWebView: {
        if (!route.url) return ui::Transition::none();
        // The model starts without content and is given the page before the controller is created
        // over it.
        auto model = std::make_shared<WebViewViewModel>(std::nullopt, std::nullopt);
        model->load(*route.url);
        return ui::Transition::push(std::make_shared<WebViewController>(model));
    }
    // Presented rather than pushed, so the popup lies over the current screen and the navigation
    // stack stays as it is.
    case K::popup:
        if (!route.popupModel) return ui::Transition::none();
        return ui::Transition::present(std::make_shared<GenericStyleablePopupController>(route.popupModel));
    }
    // Each case above returns, so this serves a kind that no case names; without it such a value
    // would run off the end of a non-void function.
    return ui::Transition::none();
}

void openMarketsRosters(const std::shared_ptr<ui::NavigationController>& navigation) {
    // No reference to the coordinator is kept here. Once the statement ends it lives only as long
    // as something reached through `trigger` still holds it, and the container's own reference
    // goes with it.
    std::make_shared<MarketsPlayRosterCoordinator>(navigation, std::make_shared<MarketsPlayRosterDIContainer>())
        ->trigger(MarketsPlayRosterRoute::main());
}

// The bar is created with the controller, so `viewDidLoad` finds it ready whenever the view is
// loaded.
MarketsPlayRosterHomeController::MarketsPlayRosterHomeController() : customTabBar(std::make_shared<MarketsPlayTabBar>()) {}

MarketsPlayRosterHomeController::~MarketsPlayRosterHomeController() = default;

void MarketsPlayRosterHomeController::viewDidLoad() {
    ui::TabBarController::viewDidLoad();
    setTabBar(customTabBar);
    setTitle("Gestione rose");
    // Taken by reference: the settings below have to reach the controller's own item, and a copy
    // would lose them.
    auto& item = navigationItem();
    marketsPlayApplyStandardAppearance(item);
    item.largeTitleDisplayMode = ui::NavigationItem::LargeTitleDisplayMode::never;
}

void MarketsPlayRosterHomeController::viewDidLayoutSubviews() {
    // The base class lays out first, so raising the bar works on the finished layout. This runs
    // again on every layout pass, and is left out while there is no bar.
    ui::TabBarController::viewDidLayoutSubviews();
    if (tabBar()) marketsPlayRaiseTabBar(*this, defaultTabBarHeight);
}

} // namespace drovo
