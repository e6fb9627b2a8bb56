/*
 * Declares the factory that turns a market's play item into the dependency container of its kind.
 * The shared services are given once, at construction, and each make method combines them with
 * what its kind needs.
 */
#pragma once
#include <memory>

#include "CoreExport.hpp"

namespace drovo {

// Forward declarations are enough because these types appear only behind shared_ptr or references.
// Code that uses a returned container needs that container's own header.
class MarketsLeagueRepository;
class MarketsPlayHiddenReleasesDIContainer;
class MarketsPlayQuotationDIContainer;
class MarketsPlaySealedBidDIContainer;
class MarketsPlaySmartAuctionDIContainer;
class MarketsPlayStandardDIContainer;
class MarketsPlayTokenDIContainer;
class MarketsPlayTradesDIContainer;
class MarketsUserRepository;
class SectionSponsorGetSponsorItemUseCase;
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

    // The make methods are const and cache nothing: each call returns a new container, so a caller
    // that wants to keep state between screens has to hold on to the one it got.
    std::shared_ptr<MarketsPlaySmartAuctionDIContainer> makeSmartAuctionDIContainer(const MarketsPlaySmartAuctionItem& item) const;
    std::shared_ptr<MarketsPlayTokenDIContainer> makeTokenDIContainer(const MarketsPlayTokenItem& item) const;
    std::shared_ptr<MarketsPlayQuotationDIContainer> makeQuotationDIContainer(const MarketsPlayQuotationItem& item) const;
    std::shared_ptr<MarketsPlayStandardDIContainer> makeStandardDIContainer(const MarketsPlayStandardItem& item) const;
    std::shared_ptr<MarketsPlaySealedBidDIContainer> makeSealedBidDIContainer(const MarketsPlaySealedBidItem& item) const;
    std::shared_ptr<MarketsPlayTradesDIContainer> makeTradesDIContainer(const MarketsPlayTradesItem& item) const;
    std::shared_ptr<MarketsPlayHiddenReleasesDIContainer> makeHiddenReleasesDIContainer(
        const MarketsPlayHiddenReleasesItem& item) const;

    // The const applies to the pointers, not to the objects: the services can't be swapped, but
    // they can still be called to change state that all their users share.
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<SectionSponsorGetSponsorItemUseCase> sponsorUseCase;
};

} // namespace drovo
