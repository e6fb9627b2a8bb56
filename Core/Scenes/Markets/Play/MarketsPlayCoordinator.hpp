#pragma once
// The market-play entry as the markets list opens it: the container with the
// services the list shares, which builds each kind's container for one
// market (its repositories, the roster repository of that market's division
// and identifier, the item relay), and the dispatcher on the list's
// navigation stack, which hands each route to a new coordinator of the kind
// (kept by its screens only) and triggers its `main`. And how a market's
// secondary screens (rules, roster, movement details) open: pushed on a
// phone, elsewhere the root of a modal navigation stack of their own.
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"
#include "Platform/UI/Transition.hpp"

namespace drovo {

// The route into a running market: its kind, whose row (MarketsKinds.hpp) hands
// it over to the kind's screens, and the kind's play item.
struct MarketsPlayRoute {
    MarketsType kind = MarketsType::standard;
    // The kind's item (a MarketsPlay<Kind>Item of the route's kind).
    std::shared_ptr<const MarketsPlayItem> item;

    template <class Item>
    static MarketsPlayRoute make(MarketsType kind, Item item) {
        return {kind, std::make_shared<const Item>(std::move(item))};
    }
    // The item as its case's type; none for another type.
    template <class Item>
    const Item* itemAs() const {
        return dynamic_cast<const Item*>(item.get());
    }
};

class MarketsPlayHiddenReleasesDIContainer;
class MarketsPlayQuotationDIContainer;
class MarketsPlaySealedBidDIContainer;
class MarketsPlaySmartAuctionDIContainer;
class MarketsPlayStandardDIContainer;
class MarketsPlayTokenDIContainer;
class MarketsPlayTradesDIContainer;
struct MarketsPlayHiddenReleasesItem;
struct MarketsPlayQuotationItem;
struct MarketsPlaySealedBidItem;
struct MarketsPlaySmartAuctionItem;
struct MarketsPlayStandardItem;
struct MarketsPlayTokenItem;
struct MarketsPlayTradesItem;

class CORE_EXPORT MarketsPlayDIContainer {
public:
    MarketsPlayDIContainer(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                           std::shared_ptr<MarketsUserRepository> userRepository,
                           std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase);

    std::shared_ptr<MarketsPlaySmartAuctionDIContainer> makeSmartAuctionDIContainer(
        const MarketsPlaySmartAuctionItem& item) const;
    std::shared_ptr<MarketsPlayTokenDIContainer> makeTokenDIContainer(const MarketsPlayTokenItem& item) const;
    std::shared_ptr<MarketsPlayQuotationDIContainer> makeQuotationDIContainer(const MarketsPlayQuotationItem& item) const;
    std::shared_ptr<MarketsPlayStandardDIContainer> makeStandardDIContainer(const MarketsPlayStandardItem& item) const;
    std::shared_ptr<MarketsPlaySealedBidDIContainer> makeSealedBidDIContainer(const MarketsPlaySealedBidItem& item) const;
    std::shared_ptr<MarketsPlayTradesDIContainer> makeTradesDIContainer(const MarketsPlayTradesItem& item) const;
    std::shared_ptr<MarketsPlayHiddenReleasesDIContainer> makeHiddenReleasesDIContainer(
        const MarketsPlayHiddenReleasesItem& item) const;

    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase;
};

// On its opener's stack, which it holds weakly (its screens hold it).
class CORE_EXPORT MarketsPlayCoordinator : public ui::OpenersStackCoordinator<MarketsPlayRoute> {
public:
    MarketsPlayCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                           std::shared_ptr<MarketsPlayDIContainer> diContainer);
    ui::Transition prepareTransition(MarketsPlayRoute route) override;

    const std::shared_ptr<MarketsPlayDIContainer> diContainer;
};

// The idiom is the key window's (a phone without one).
CORE_EXPORT ui::Transition adaptiveNavigationTransition(std::shared_ptr<ui::ViewController> controller);

} // namespace drovo
