/*
 * Dresses four given screens as tabs and hands them to a new tab bar controller, which shows them
 * in list order. None of the four may be null, since each is dereferenced for its tab item.
 */
#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarBuilder.hpp"

#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

namespace {

void marketsPlayBuilderTab(ui::ViewController& controller, const char* title, const char* image, int tag) {
    // Assigning the new item discards the old one, so the insets and the tag have to be set after
    // it.
    controller.tabBarItem() = ui::TabBarItem(title, ui::Image::named(image));
    controller.tabBarItem().imageInsets = {6, 0, -6, 0};
    controller.tabBarItem().tag = tag;
}

} // namespace

std::shared_ptr<MarketsPlayTabBarController> MarketsPlayTabBarBuilder::build(
    std::shared_ptr<ui::ViewController> hub, std::shared_ptr<ui::ViewController> purchase,
    std::shared_ptr<ui::ViewController> release, std::shared_ptr<ui::ViewController> movements,
    std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase, SectionSponsor::Section section) {
    auto tabs = std::make_shared<MarketsPlayTabBarController>(std::move(sponsorUseCase), section);
    marketsPlayBuilderTab(*hub, "Hub", "markets_play_hub_tabbar_icon", 0);
    marketsPlayBuilderTab(*purchase, "Acquista", "markets_play_purchase_tabbar_icon", 1);
    marketsPlayBuilderTab(*release, "Svincola", "markets_play_release_tabbar_icon", 1);
    marketsPlayBuilderTab(*movements, "Movimenti", "markets_play_movements_tabbar_icon", 1);
    // The moves come last because the calls above still dereference these pointers, which are null
    // once moved from.
    tabs->setViewControllers({std::move(hub), std::move(purchase), std::move(release), std::move(movements)}, true);
    return tabs;
}

} // namespace drovo
