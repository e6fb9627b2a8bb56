#pragma once
// The five-tab bar of the two bid markets (smart auction, sealed bids): hub,
// open a bid, running bids, release, movements. The builders take the
// screens in the order hub, purchase, release, list, movements; the tabs show
// the running list before the release screen.
#include <memory>
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/SectionSponsor/SectionSponsor.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsPlayTabBarController;

struct MarketsPlayBidMarketTabs {
    std::shared_ptr<ui::ViewController> hub;
    std::shared_ptr<ui::ViewController> purchase;
    std::shared_ptr<ui::ViewController> release;
    std::shared_ptr<ui::ViewController> list;
    std::shared_ptr<ui::ViewController> movements;
};

CORE_EXPORT std::shared_ptr<MarketsPlayTabBarController> makeBidMarketTabBar(
    const MarketsPlayBidMarketTabs& tabs, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase,
    SectionSponsor::Section sponsorSection, const std::string& purchaseTitle, const std::string& listImageName);

// "Apri", the auctions image, the smart-auction sponsors.
CORE_EXPORT std::shared_ptr<MarketsPlayTabBarController> makeSmartAuctionTabBar(
    const MarketsPlayBidMarketTabs& tabs, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase);
// "Crea", the sealed-bids image, the sealed-bid sponsors.
CORE_EXPORT std::shared_ptr<MarketsPlayTabBarController> makeSealedBidTabBar(
    const MarketsPlayBidMarketTabs& tabs, std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase);

// The images of the bid markets' tabs and screens, where the assets lack them.
CORE_EXPORT void registerMarketsPlayBidMarketResources();

} // namespace drovo
