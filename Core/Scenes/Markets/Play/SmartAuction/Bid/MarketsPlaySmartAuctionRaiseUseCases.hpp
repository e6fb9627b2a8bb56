#pragma once
#include <memory>

#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidUseCases.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Bid/NetworkMarketsPlaySmartAuctionRaiseRepository.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The data side of bidding on a smart auction: opening an auction on a free
// player (the round it runs in, the opening request) and raising a running
// one, with the players the user may promise for release. Requests run on a
// utility queue and answer on the main queue, one value per subscription.
class MarketsLeagueRepository;
class MarketsPlayRosterRepository;
class MarketsPlaySmartAuctionRepository;

class CORE_EXPORT MarketsPlaySmartAuctionRaiseUseCases
    : public MarketsPlayKindBidUseCasesOf<MarketsPlaySmartAuctionRaiseRepository> {
public:
    MarketsPlaySmartAuctionRaiseUseCases(std::shared_ptr<MarketsPlaySmartAuctionRaiseRepository> networkRepository,
                                         std::shared_ptr<MarketsLeagueRepository> leagueRepository,
                                         std::shared_ptr<MarketsPlaySmartAuctionRepository> auctionRepository,
                                         std::shared_ptr<MarketsPlayRosterRepository> rosterRepository);

    // The market's running auctions and its stored players (the releasable players' too).
    const std::shared_ptr<MarketsPlaySmartAuctionRepository> auctionRepository;
};

} // namespace drovo
