#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesRulesGetSectionsUseCase.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesDIContainer.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesCoordinator.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/List/MarketsListCell.hpp"
#include "Core/Scenes/Markets/List/MarketsListCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHub.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHubController.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesHubViewModel.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesOpenMovements.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesOpenMovementsController.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesOpenMovementsViewModel.hpp"
#include "Core/Scenes/Markets/Play/HiddenReleases/MarketsPlayHiddenReleasesServices.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayAdaptiveNavigation.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRefreshFantaTeamsUseCase.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementDetailViewModel.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListController.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovementsListViewModel.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersController.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleasePlayersViewModel.hpp"
#include "Core/Scenes/Markets/Play/Release/MarketsPlayReleaseRecovery.hpp"
#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesController.hpp"
#include "Core/Scenes/Markets/Play/Rules/MarketsPlayRulesViewModelGeneric.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabletContainerController.hpp"
#include "Core/View/Components/GenericStyleablePopupController.hpp"
#include "Platform/Rx/Rx.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/TabBarItem.hpp"

namespace drovo {

namespace {

std::shared_ptr<ui::ViewController> marketsPlayHiddenReleasesRules(const MarketsPlayHiddenReleasesItem& item,
                                                                   std::shared_ptr<MarketsPlayHiddenReleasesRulesGetSectionsUseCase> sections) {
    auto model = std::make_shared<MarketsPlayRulesViewModel<MarketsPlayHiddenReleasesItem>>(
        item, std::make_shared<MarketsPlayRulesGetHeaderUseCase>(), std::move(sections));
    return std::make_shared<MarketsPlayRulesController>(model);
}

// The picker's popups on the module's route.
class MarketsHiddenReleasesPickerRouter : public MarketsPlayReleasePlayersRouter {
public:
    explicit MarketsHiddenReleasesPickerRouter(ui::StrongRouter<MarketsPlayHiddenReleasesRoute> router)
        : router_(std::move(router)) {}
    void showPopup(const std::shared_ptr<PopupViewModel>& popup) override {
        router_.trigger(MarketsPlayHiddenReleasesRoute::popup(popup));
    }

private:
    ui::StrongRouter<MarketsPlayHiddenReleasesRoute> router_;
};

// The movements list's navigation on the module's routes.
class MarketsHiddenReleasesMovementsRouter : public MarketsPlayMovementsRouter {
public:
    explicit MarketsHiddenReleasesMovementsRouter(ui::StrongRouter<MarketsPlayHiddenReleasesRoute> router)
        : router_(std::move(router)) {}
    void popup(const std::shared_ptr<PopupViewModel>& popup) override {
        router_.trigger(MarketsPlayHiddenReleasesRoute::popup(popup));
    }
    void teamDetail(const MarketsPlayMovementsResponse& response, const MarketsTeam& team,
                    MarketsPlayMovementsListType listType) override {
        router_.trigger(MarketsPlayHiddenReleasesRoute::teamDetail(response, team, listType));
    }
    void playerDetail(const MarketsPlayMovementsResponse& response, const MarketsPlayer& player,
                      MarketsPlayMovementsListType listType) override {
        router_.trigger(MarketsPlayHiddenReleasesRoute::playerDetail(response, player, listType));
    }

private:
    ui::StrongRouter<MarketsPlayHiddenReleasesRoute> router_;
};

// The shared hub's routes, carried over to the module's.
class MarketsHiddenReleasesHubRouter : public ui::Router<MarketsPlayHubRoute> {
public:
    MarketsHiddenReleasesHubRouter(ui::StrongRouter<MarketsPlayHiddenReleasesRoute> router,
                                   rx::BehaviorRelay<MarketsPlayHiddenReleasesItem> relay)
        : router_(std::move(router)), relay_(std::move(relay)) {}
    void trigger(MarketsPlayHubRoute route, std::function<void()> completion = {}) override {
        using K = MarketsPlayHubRoute::Kind;
        using R = MarketsPlayHiddenReleasesRoute;
        switch (route.kind) {
        case K::main: return router_.trigger(R::main(), std::move(completion));
        case K::rules: return router_.trigger(R::rules(), std::move(completion));
        case K::pop: return router_.trigger(R::pop(), std::move(completion));
        case K::rosterRules:
            if (route.rosterInfo) router_.trigger(R::rosterRules(*route.rosterInfo), std::move(completion));
            return;
        case K::myRoster:
            if (route.rosterInfo)
                router_.trigger(R::myRoster(*route.rosterInfo, relay_.value().rosterOptions.underOptions),
                                std::move(completion));
            return;
        }
    }
    std::shared_ptr<ui::ViewController> viewController() const override { return router_.viewController(); }

private:
    ui::StrongRouter<MarketsPlayHiddenReleasesRoute> router_;
    rx::BehaviorRelay<MarketsPlayHiddenReleasesItem> relay_;
};

void marketsHiddenReleasesTab(ui::ViewController& controller, const char* title, const char* image, int tag) {
    controller.tabBarItem() = ui::TabBarItem(title, ui::Image::named(image));
    controller.tabBarItem().imageInsets = {6, 0, -6, 0};
    controller.tabBarItem().tag = tag;
}

} // namespace

std::shared_ptr<MarketsPlayHiddenReleasesHubViewModel> MarketsPlayHiddenReleasesDIContainer::makeHubViewModel(Router router) const {
    MarketsPlayHubSectionsContext context{leagueRepository, userRepository, sponsorUseCase, {}};
    return std::make_shared<MarketsPlayHiddenReleasesHubViewModel>(
        relay, repository, rosterRepository, std::move(context),
        MarketsPlayHiddenReleasesHubUseCases{leagueRepository, playersRepository},
        ui::StrongRouter<MarketsPlayHubRoute>(std::make_shared<MarketsHiddenReleasesHubRouter>(router, relay)));
}

std::shared_ptr<MarketsPlayReleasePlayersViewModel> MarketsPlayHiddenReleasesDIContainer::makeReleasePlayersViewModel(
    Router router) const {
    auto items = relay.asObservable().map([](const MarketsPlayHiddenReleasesItem& item) -> std::shared_ptr<const MarketsPlayItem> {
        return std::make_shared<const MarketsPlayHiddenReleasesItem>(item);
    });
    MarketsPlayReleasePlayersUseCases useCases{playersRepository, rosterRepository,
                                               std::make_shared<MarketsPlayHiddenReleasesReleasePlayersRepository>()};
    return std::make_shared<MarketsPlayReleasePlayersViewModel>(
        items, leagueRepository, userRepository, std::make_shared<MarketsHiddenReleasesPickerRouter>(std::move(router)),
        std::move(useCases), std::make_shared<MarketsPlayRefreshFantaTeamsUseCase>());
}

std::shared_ptr<MarketsPlayHiddenReleasesOpenMovementsViewModel>
MarketsPlayHiddenReleasesDIContainer::makeOpenMovementsViewModel(Router router) const {
    const auto item = relay.value();
    auto service = std::make_shared<MarketsPlayHiddenReleasesMovementsService>(item.id, item.division,
                                                                               MarketsPlayMovementsListType::releasedPlayers);
    auto repository = std::make_shared<MarketsPlayHiddenReleasesMovementsNetworkRepository>(std::move(service));
    MarketsPlayHiddenReleasesOpenMovementsUseCases useCases{leagueRepository, playersRepository, std::move(router)};
    return std::make_shared<MarketsPlayHiddenReleasesOpenMovementsViewModel>(
        relay.asObservable(), std::move(repository), std::move(useCases),
        leagueRepository->leagueType() == LeagueType::velandra);
}

std::shared_ptr<MarketsPlayMovementsListViewModel> MarketsPlayHiddenReleasesDIContainer::makeExecutedMovementsViewModel(
    Router router) const {
    const auto item = relay.value();
    auto service = std::make_shared<MarketsPlayHiddenReleasesMovementsService>(item.id, item.division,
                                                                               MarketsPlayMovementsListType::movements);
    auto repository = std::make_shared<MarketsPlayHiddenReleasesMovementsNetworkRepository>(std::move(service));
    auto items = relay.asObservable().map([](const MarketsPlayHiddenReleasesItem& value) -> std::shared_ptr<const MarketsPlayItem> {
        return std::make_shared<const MarketsPlayHiddenReleasesItem>(value);
    });
    MarketsPlayMovementsListUseCases useCases{leagueRepository, userRepository, playersRepository,
                                              std::make_shared<MarketsHiddenReleasesMovementsRouter>(std::move(router))};
    // Executed releases are shown as ordinary closed operations.
    return std::make_shared<MarketsPlayMovementsListViewModel>(items, std::move(repository), leagueRepository,
                                                               std::move(useCases), leagueRepository->leagueType(),
                                                               MarketsPlayMovementsListType::movements);
}

std::shared_ptr<MarketsPlayMovementDetailViewModel> MarketsPlayHiddenReleasesDIContainer::makeTeamMovementDetailViewModel(
    const MarketsPlayMovementsResponse& response, const MarketsTeam& team, MarketsPlayMovementsListType listType) const {
    const auto item = relay.value();
    auto repository = std::make_shared<MarketsPlayHiddenReleasesMovementDetailNetworkRepository>(
        std::make_shared<MarketsPlayHiddenReleasesTeamMovementsService>(item.id, item.division, team.id, listType));
    return std::make_shared<MarketsPlayMovementDetailViewModel>(
        response, team, std::move(repository), userRepository,
        MarketsPlayMovementDetailUseCases{leagueRepository, userRepository, playersRepository}, MarketsType::hiddenReleases);
}

std::shared_ptr<MarketsPlayMovementDetailViewModel> MarketsPlayHiddenReleasesDIContainer::makePlayerMovementDetailViewModel(
    const MarketsPlayMovementsResponse& response, const MarketsPlayer& player, MarketsPlayMovementsListType listType) const {
    const auto item = relay.value();
    auto repository = std::make_shared<MarketsPlayHiddenReleasesMovementDetailNetworkRepository>(
        std::make_shared<MarketsPlayHiddenReleasesPlayerMovementsService>(item.id, item.division, player.id, listType));
    return std::make_shared<MarketsPlayMovementDetailViewModel>(
        response, player, std::move(repository), userRepository,
        MarketsPlayMovementDetailUseCases{leagueRepository, userRepository, playersRepository}, MarketsType::hiddenReleases);
}

std::vector<MarketsPlayRulesSection> MarketsPlayHiddenReleasesRulesGetSectionsUseCase::sections(
    const MarketsPlayHiddenReleasesItem& item) const {
    MarketsPlayRulesBasicCellViewModel maxReleases;
    maxReleases.title = localizedString("markets_play.rules.max_releases_number.title");
    if (item.numberOfReleases.isFixed) {
        maxReleases.value = item.numberOfReleases.count ? std::to_string(*item.numberOfReleases.count) : "-";
        maxReleases.isDescriptionHidden = false;
        maxReleases.description = localizedString("markets_play.rules.max_releases_number.description");
    } else {
        maxReleases.value = localizedString("markets_play.rules.free.value");
    }
    MarketsPlayRulesBasicCellViewModel released;
    released.title = localizedString("markets_wizard.market_release_recovery_description");
    released.value = recoveryValueShortText(item.releasedPlayersRecoveryValue);
    MarketsPlayRulesBasicCellViewModel unavailable;
    unavailable.title = localizedString("markets_wizard.market_unavailable_release_recovery_description");
    unavailable.value = recoveryValueShortText(item.unavailablePlayersRecoveryValue);
    unavailable.isDescriptionHidden = false;
    unavailable.description = localizedString("markets_wizard.market_unavailable_release_recovery_sub_description");
    return datesSection(item, {},
                        {MarketsPlayRulesCellType::basic(std::move(maxReleases)),
                         MarketsPlayRulesCellType::basic(std::move(released)),
                         MarketsPlayRulesCellType::basic(std::move(unavailable))});
}

std::shared_ptr<ui::ViewController> MarketsPlayHiddenReleasesDIContainer::makeRulesController() const {
    return marketsPlayHiddenReleasesRules(relay.value(), std::make_shared<MarketsPlayHiddenReleasesRulesGetSectionsUseCase>(
                                                             std::make_shared<MarketsPlayHiddenReleasesRulesRepository>()));
}

std::shared_ptr<ui::ViewController> MarketsPlayHiddenReleasesDIContainer::makeMainController(Router router) const {
    auto hub = std::make_shared<MarketsPlayHiddenReleasesHubController>(makeHubViewModel(router));
    auto picker = std::make_shared<MarketsPlayReleasePlayersController>(makeReleasePlayersViewModel(router));

    // Chosen once: a market that closes while the module is open keeps its tab.
    const auto item = relay.value();
    std::shared_ptr<ui::ViewController> movements;
    const char* movementsTitle = "Svincolati";
    if (item.state() == MarketsPlayGenericState::running && !userRepository->isOtherDivision(item)) {
        movements = std::make_shared<MarketsPlayHiddenReleasesOpenMovementsController>(makeOpenMovementsViewModel(router));
        movementsTitle = "In svincolo";
    } else {
        movements = std::make_shared<MarketsPlayMovementsListController>(makeExecutedMovementsViewModel(router));
    }
    marketsHiddenReleasesTab(*hub, "Hub", "markets_play_hub_tabbar_icon", 0);
    marketsHiddenReleasesTab(*picker, "Svincola", "markets_play_release_tabbar_icon", 1);
    marketsHiddenReleasesTab(*movements, movementsTitle, "markets_play_movements_tabbar_icon", 1);
    auto tabs = std::make_shared<MarketsPlayTabBarController>(sponsorUseCase, SectionSponsor::Section::hiddenReleasesMarket);
    tabs->setViewControllers({hub, picker, movements}, true);
    if (MarketsListCellViewModel::currentIdiom() == ui::UserInterfaceIdiom::pad)
        return std::make_shared<MarketsPlayTabletContainerController>(tabs);
    return tabs;
}

MarketsPlayHiddenReleasesCoordinator::MarketsPlayHiddenReleasesCoordinator(
    std::shared_ptr<ui::ViewController> root, std::shared_ptr<MarketsPlayHiddenReleasesDIContainer> container)
    : ui::Coordinator<MarketsPlayHiddenReleasesRoute>(root), diContainer(container),
      hubTransitions_(std::make_shared<MarketsPlayHubCoordinator>(
          root, marketsPlayHubModule<MarketsPlayHiddenReleasesDIContainer, MarketsPlayHiddenReleasesRulesRepository,
                                     MarketsPlayHiddenReleasesRulesGetSectionsUseCase>(
                    container, MarketsType::hiddenReleases, SectionSponsor::Section::hiddenReleasesMarket,
                    &marketsPlayHiddenReleasesRules))) {}

ui::Transition MarketsPlayHiddenReleasesCoordinator::prepareTransition(MarketsPlayHiddenReleasesRoute route) {
    using K = MarketsPlayHiddenReleasesRoute::Kind;
    switch (route.kind) {
    case K::main: return ui::Transition::push(diContainer->makeMainController(strongRouter()));
    case K::popup:
        if (!route.popupModel) break;
        return ui::Transition::present(std::make_shared<GenericStyleablePopupController>(route.popupModel));
    case K::rosterRules:
        if (!route.rosterInfo) break;
        return hubTransitions_->prepareTransition(MarketsPlayHubRoute::rosterRules(*route.rosterInfo));
    case K::myRoster:
        if (!route.rosterInfo) break;
        return hubTransitions_->prepareTransition(MarketsPlayHubRoute::myRoster(*route.rosterInfo));
    case K::rules: return hubTransitions_->prepareTransition(MarketsPlayHubRoute::rules());
    case K::pop: return ui::Transition::pop();
    case K::teamDetail:
        if (!route.movements || !route.team) break;
        return adaptiveNavigationTransition(std::make_shared<MarketsPlayMovementDetailController>(
            diContainer->makeTeamMovementDetailViewModel(*route.movements, *route.team, route.listType)));
    case K::playerDetail:
        if (!route.movements || !route.player) break;
        return adaptiveNavigationTransition(std::make_shared<MarketsPlayMovementDetailController>(
            diContainer->makePlayerMovementDetailViewModel(*route.movements, *route.player, route.listType)));
    }
    return ui::Transition::none();
}

} // namespace drovo
