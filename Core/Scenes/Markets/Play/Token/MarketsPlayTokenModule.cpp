#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenModule.hpp"

#include "Core/Helper/LocalizedString.hpp"
#include "Core/Scenes/Markets/MarketsPlaceholderController.hpp"
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Sponsors/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Platform/UI/TabBarItem.hpp"

namespace drovo {

MarketsPlayTokenCoordinator::MarketsPlayTokenCoordinator(std::shared_ptr<ui::ViewController> root,
                                                         std::shared_ptr<MarketsPlayTokenDIContainer> container)
    : ui::Coordinator<MarketsPlayTokenRoute>(std::move(root)), diContainer(std::move(container)) {}

ui::Transition MarketsPlayTokenCoordinator::prepareTransition(MarketsPlayTokenRoute route) {
    if (route.kind != MarketsPlayTokenRoute::Kind::main) return ui::Transition::none();
    const auto item = diContainer->relay.value();
    auto hub = std::make_shared<MarketsPlaceholderController>("MarketsPlayTokenHub", item.name,
                                                              std::vector<std::string>{"token", item.name});
    // The page stands for the token hub, whose model keeps this coordinator.
    hub->holds = std::make_shared<ui::StrongRouter<MarketsPlayTokenRoute>>(strongRouter());
    hub->tabBarItem() = ui::TabBarItem(localizedString("markets_play.hub.tab_title"), ui::Image::systemNamed("house"));
    hub->tabBarItem().imageInsets = {6, 0, -6, 0};
    auto tabs = std::make_shared<MarketsPlayTabBarController>(std::make_shared<SectionSponsorGetSponsorItemUseCase>(),
                                                              SectionSponsor::Section::tokenMarket);
    tabs->setViewControllers({hub}, true);
    return ui::Transition::push(tabs);
}

} // namespace drovo
