#pragma once
// The market-play entry as the markets list opens it: the container with the
// services the list shares, which builds each kind's container for one
// market (its repositories, the roster repository of that market's division
// and identifier, the item relay), and the dispatcher on the list's
// navigation stack, which hands each route to a new coordinator of the kind
// (kept by its screens only) and triggers its `main`.
#include <memory>

#include "Core/Scenes/Markets/Play/MarketsPlayRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsUserRepository;
class SectionSponsorGetSponsorItemUseCase;
struct MarketsPlaySmartAuctionItem;
struct MarketsPlayTokenItem;
struct MarketsPlayQuotationItem;
struct MarketsPlayStandardItem;
struct MarketsPlaySealedBidItem;
struct MarketsPlayTradesItem;
struct MarketsPlayHiddenReleasesItem;
class MarketsPlaySmartAuctionDIContainer;
class MarketsPlayTokenDIContainer;
class MarketsPlayQuotationDIContainer;
class MarketsPlayStandardDIContainer;
class MarketsPlaySealedBidDIContainer;
class MarketsPlayTradesDIContainer;
class MarketsPlayHiddenReleasesDIContainer;

class CORE_EXPORT MarketsPlayDIContainer {
public:
    MarketsPlayDIContainer(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                           std::shared_ptr<MarketsUserRepository> userRepository,
                           std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase);

    std::shared_ptr<MarketsPlaySmartAuctionDIContainer> makeSmartAuctionDIContainer(const MarketsPlaySmartAuctionItem& item) const;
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

class CORE_EXPORT MarketsPlayCoordinator : public ui::Coordinator<MarketsPlayRoute> {
public:
    MarketsPlayCoordinator(std::shared_ptr<ui::ViewController> rootViewController,
                           std::shared_ptr<MarketsPlayDIContainer> diContainer);
    ui::Transition prepareTransition(MarketsPlayRoute route) override;

    const std::shared_ptr<MarketsPlayDIContainer> diContainer;
};

// The case's name ("token", "quotation", ...).
CORE_EXPORT const char* marketsPlayRouteName(MarketsPlayRoute::Kind kind);

} // namespace drovo
