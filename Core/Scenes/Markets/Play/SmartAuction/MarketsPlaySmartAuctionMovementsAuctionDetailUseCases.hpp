/*
 * Turns an ended auction's detail into the data of the detail screen's header, with the help of
 * the league, user and player repositories. The answer is optional, so a caller must test it
 * before building a header from it.
 */
#pragma once
#include <memory>
#include <optional>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionListSections.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionMovementsAuctionDetailHeaderData.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/MarketsPlaySmartAuctionRecords.hpp"
#include "CoreExport.hpp"

namespace drovo {

class MarketsLeagueRepository;
class MarketsPlayRepository;
class MarketsUserRepository;

class CORE_EXPORT MarketsPlaySmartAuctionMovementsAuctionDetailUseCases {
public:
    MarketsPlaySmartAuctionMovementsAuctionDetailUseCases(std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                                          std::shared_ptr<MarketsUserRepository> userRepository,
                                                          std::shared_ptr<MarketsPlayRepository> playersRepository);
    // None when the auctioned player is not stored here.
    std::optional<MarketsPlaySmartAuctionMovementsAuctionDetailHeaderData> headerData(
        const MarketsPlaySmartAuctionClosedDetail& detail) const;

    // The const pointers fix which repository is used for the object's whole life, though the
    // repository's own state can still change. Const members also rule out assigning one use-case
    // object to another.
    const std::shared_ptr<MarketsLeagueRepository> leagueRepository;
    const std::shared_ptr<MarketsUserRepository> userRepository;
    const std::shared_ptr<MarketsPlayRepository> playersRepository;
};

} // namespace drovo
