#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenModule.hpp"

#include "Core/Scenes/Markets/List/MarketsLeagueRepository.hpp"
#include "Core/Scenes/Markets/MarketsPlaceholderController.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenHub.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenPurchaseList.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenPurchasePopup.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenServices.hpp"
#include "Core/Scenes/Sponsors/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Core/View/Components/GenericStyleablePopupController.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/TabBarItem.hpp"

namespace drovo {

std::shared_ptr<MarketsPlayTokenHubController> MarketsPlayTokenDIContainer::makeHubController() const {
    return std::make_shared<MarketsPlayTokenHubController>(
        std::make_shared<MarketsPlayTokenHubViewModel>(relay, repository, leagueRepository, userRepository));
}

std::shared_ptr<MarketsPlayTokenPurchaseViewModel> MarketsPlayTokenDIContainer::makePurchaseViewModel(
    ui::StrongRouter<MarketsPlayTokenRoute> router) const {
    return std::make_shared<MarketsPlayTokenPurchaseViewModel>(relay, repository, leagueRepository, userRepository,
                                                               std::move(router));
}

std::shared_ptr<MarketsPlayTokenPurchaseController> MarketsPlayTokenDIContainer::makePurchaseController(
    ui::StrongRouter<MarketsPlayTokenRoute> router) const {
    return std::make_shared<MarketsPlayTokenPurchaseController>(makePurchaseViewModel(std::move(router)));
}

std::shared_ptr<MarketsPlayTabBarController> MarketsPlayTokenDIContainer::makeTabBarController(
    std::shared_ptr<ui::ViewController> hub, std::shared_ptr<ui::ViewController> purchase,
    std::shared_ptr<ui::ViewController> movements) const {
    auto tabs = std::make_shared<MarketsPlayTabBarController>(std::make_shared<SectionSponsorGetSponsorItemUseCase>(),
                                                              SectionSponsor::Section::tokenMarket);
    const std::pair<const char*, const char*> items[] = {{"Hub", "markets_play_hub_tabbar_icon"},
                                                         {"Acquista", "markets_play_purchase_tabbar_icon"},
                                                         {"Movimenti", "markets_play_movements_tabbar_icon"}};
    std::vector<std::shared_ptr<ui::ViewController>> controllers{std::move(hub), std::move(purchase),
                                                                 std::move(movements)};
    for (std::size_t i = 0; i < controllers.size(); ++i) {
        controllers[i]->tabBarItem() = ui::TabBarItem(items[i].first, ui::Image::named(items[i].second));
        controllers[i]->tabBarItem().imageInsets = {6, 0, -6, 0};
    }
    tabs->setViewControllers(controllers, true);
    return tabs;
}

MarketsPlayTokenCoordinator::MarketsPlayTokenCoordinator(std::shared_ptr<ui::ViewController> root,
                                                         std::shared_ptr<MarketsPlayTokenDIContainer> container)
    : ui::Coordinator<MarketsPlayTokenRoute>(std::move(root)), diContainer(std::move(container)) {}

ui::Transition MarketsPlayTokenCoordinator::prepareTransition(MarketsPlayTokenRoute route) {
    using K = MarketsPlayTokenRoute::Kind;
    switch (route.kind) {
    case K::main: {
        auto hub = diContainer->makeHubController();
        auto purchase = diContainer->makePurchaseController(strongRouter());
        // The page stands for the purchases list until the shared movements list lands.
        const auto item = diContainer->relay.value();
        auto movements = std::make_shared<MarketsPlaceholderController>(
            "MarketsPlayTokenMovementsList", "Movimenti", std::vector<std::string>{"token", item.name});
        movements->holds = std::make_shared<ui::StrongRouter<MarketsPlayTokenRoute>>(strongRouter());
        return ui::Transition::push(diContainer->makeTabBarController(hub, purchase, movements));
    }
    case K::purchasePopup: {
        if (!route.cell) break;
        const MarketsPlayTokenPurchaseRequest body{route.cell->player.id, diContainer->userRepository->teamId(),
                                                   route.item.matchDay};
        auto service = std::make_shared<const MarketsPlayTokenPurchaseService>(route.item.division, route.item.id, body,
                                                                               http::HTTPMethod::post);
        auto model = std::make_shared<MarketsPlayTokenPurchasePopupViewModel>(*route.cell, std::move(service));
        return ui::Transition::present(std::make_shared<MarketsPlayTokenPurchasePopupController>(model));
    }
    case K::popup:
        if (!route.popup) break;
        return ui::Transition::present(std::make_shared<GenericStyleablePopupController>(route.popup));
    case K::teamMovements: break;
    }
    return ui::Transition::none();
}

} // namespace drovo
