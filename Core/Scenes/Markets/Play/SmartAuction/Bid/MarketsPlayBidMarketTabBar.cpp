/*
 * Builds the tab bar shared by the two bid markets and registers the images their screens use. One
 * general builder pairs each given screen with a title, an image and a tag, then hands the screens
 * to the tab controller. The smart-auction and sealed-bid builders only supply the sponsor
 * section, the title of the purchase tab and the image of the running list.
 */
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/MarketsPlayBidMarketTabBar.hpp"

#include "Core/Scenes/Markets/MarketsKitResources.hpp"

#include "Core/Scenes/Markets/Play/TabBar/MarketsPlayTabBarController.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsorGetSponsorItemUseCase.hpp"
#include "Platform/UI/Image.hpp"
#include "Platform/UI/TabBarItem.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

std::shared_ptr<MarketsPlayTabBarController> makeBidMarketTabBar(
    const MarketsPlayBidMarketTabs& tabs, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase,
    SectionSponsor::Section sponsorSection, const std::string& purchaseTitle, const std::string& listImageName) {
    auto controller = std::make_shared<MarketsPlayTabBarController>(std::move(sponsorUseCase), sponsorSection);
    struct Entry {
        std::shared_ptr<ui::ViewController> screen;
        std::string title;
        std::string image;
        int tag;
    };
    // The order here is the order of the tabs. The hub alone has tag 0, the others share tag 1, so
    // a tag tells the hub from the rest but doesn't identify a tab.
    const Entry entries[] = {{tabs.hub, "Hub", "markets_play_hub_tabbar_icon", 0},
                             {tabs.purchase, purchaseTitle, "markets_play_purchase_tabbar_icon", 1},
                             {tabs.list, "In corso", listImageName, 1},
                             {tabs.release, "Svincola", "markets_play_release_tabbar_icon", 1},
                             {tabs.movements, "Movimenti", "markets_play_movements_tabbar_icon", 1}};
    std::vector<std::shared_ptr<ui::ViewController>> screens;
    for (const auto& entry : entries) {
        // A missing screen gets no tab and the later ones move up: without a purchase screen, the
        // list sits at index 1 instead of 2.
        if (!entry.screen) continue;
        // A name missing from the assets leaves the tab without an image; the title still shows.
        entry.screen->tabBarItem() = ui::TabBarItem(entry.title, ui::Image::named(entry.image));
        // Set after the item has been replaced, as the new item would not carry a tag given to the
        // old one.
        entry.screen->tabBarItem().tag = entry.tag;
        screens.push_back(entry.screen);
    }
    controller->setViewControllers(screens, true);
    return controller;
}

std::shared_ptr<MarketsPlayTabBarController> makeSmartAuctionTabBar(
    const MarketsPlayBidMarketTabs& tabs, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase) {
    return makeBidMarketTabBar(tabs, std::move(sponsorUseCase), SectionSponsor::Section::smartAuctionMarket, "Apri",
                               "markets_play_auctions_tabbar_icon");
}

std::shared_ptr<MarketsPlayTabBarController> makeSealedBidTabBar(
    const MarketsPlayBidMarketTabs& tabs, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase) {
    return makeBidMarketTabBar(tabs, std::move(sponsorUseCase), SectionSponsor::Section::sealedBidsMarket, "Crea",
                               "markets_play_sealed_bids_tabbar_icon");
}

// Call it before a bar is built: the builder looks its images up by name at once, so a later
// registration doesn't reach tabs already made.
void registerMarketsPlayBidMarketResources() {
    registerMarketsImages(
        {"markets_play_hub_tabbar_icon", "markets_play_purchase_tabbar_icon", "markets_play_auctions_tabbar_icon",
         "markets_play_sealed_bids_tabbar_icon", "markets_play_release_tabbar_icon", "markets_play_movements_tabbar_icon",
         "markets_play_filter_summary_icon", "markets_play_credits_icon"},
        24, 24);
}

} // namespace drovo
