#pragma once
// A smart-auction market as the play screens hold it: the market, its pause
// flag, its rounds and auction options, the asking team's credits and roster
// limits, and the team's latest auctions. Built from the item record
// (MarketsPlaySmartAuctionDTO.hpp) by a total conversion, and read against
// the server clock for its state.
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/Bid/MarketsPlayKindBidKindItem.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRepository.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayItem.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

struct MarketsPlaySmartAuctionItemDTO;

enum class MarketsPlaySmartAuctionState { running, noRemainingRounds, paused, closed };

struct CORE_EXPORT MarketsPlaySmartAuctionItem : MarketsPlayKindBidKindItem {
    std::vector<MarketsPlaySmartAuctionOutcome> auctions;
    std::vector<MarketsCreateSmartAuctionRound> rounds;
    // Minutes.
    std::int64_t timeout = 20;
    std::int64_t roundSize = 30;
    std::int64_t auctionsPerRound = 30;
    // Seconds.
    std::int64_t timeshift = 60;
    bool showHighestBidder = false;
    // Always the same value as `startingBidType`.
    MarketsStartingBid startingBid;

    MarketsPlaySmartAuctionItem() { type = MarketsType::smartAuction; }
    // Never fails; without "mkt" every market field takes its default and
    // credits, roster and outcomes still come from the outer keys.
    explicit MarketsPlaySmartAuctionItem(const MarketsPlaySmartAuctionItemDTO& dto);

    // Read anew each time against the server clock (the device's without
    // one): closed when the end is reached (paused or not), then paused,
    // then running while a round ends strictly later, else no rounds left.
    MarketsPlaySmartAuctionState state() const;

    bool operator==(const MarketsPlaySmartAuctionItem&) const = default;
};

// The smart-auction market's requests for its item and its running auctions.
// Every request runs on a utility queue and answers on the main queue; each
// subscription sends its own request.

// The market and one of its running auctions, with the stored players' look-ups.
class MarketsPlaySmartAuctionRepository : public MarketsPlayRepository {
public:
    // The item once, never completed; a failed request or decoding ends the stream with its error.
    virtual rx::Observable<MarketsPlaySmartAuctionItem> fetchItem(const std::string& division,
                                                                  const std::string& marketId) const = 0;
    // One value, the detail or the failure; the stream never fails.
    virtual rx::Observable<fnd::Result<MarketsPlaySmartAuctionDetail>> fetchAuctionDetail(const std::string& division,
                                                                                          const std::string& marketId,
                                                                                          const std::string& auctionId) const = 0;
};

class CORE_EXPORT NetworkMarketsPlaySmartAuctionRepository : public RealmMarketsPlayRepository,
                                                             public MarketsPlaySmartAuctionRepository {
public:
    // The stored players' look-ups, for both bases.
    std::optional<MarketsPlayer> player(std::int64_t id) const override;
    std::optional<MarketsPlayGenericFreeAgent> freeAgent(std::int64_t id, bool isVelandra) const override;
    std::vector<std::optional<MarketsPlayer>> players(const std::vector<std::int64_t>& ids) const override {
        return RealmMarketsPlayRepository::players(ids);
    }
    rx::Observable<MarketsPlaySmartAuctionItem> fetchItem(const std::string& division,
                                                          const std::string& marketId) const override;
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionDetail>> fetchAuctionDetail(const std::string& division,
                                                                                  const std::string& marketId,
                                                                                  const std::string& auctionId) const override;
};

// The running auctions of the list and one auction's detail.
class MarketsPlaySmartAuctionListNetworkRepository {
public:
    virtual ~MarketsPlaySmartAuctionListNetworkRepository() = default;
    // One value per subscription: the auctions in the server's order, or the failure.
    virtual rx::Observable<fnd::Result<std::vector<MarketsPlaySmartAuction>>> auctions(const std::string& division,
                                                                                       const std::string& marketId) const = 0;
    virtual rx::Observable<fnd::Result<MarketsPlaySmartAuctionDetail>> auctionDetail(const std::string& division,
                                                                                     const std::string& marketId,
                                                                                     const std::string& auctionId) const = 0;
};

class CORE_EXPORT DefaultMarketsPlaySmartAuctionListNetworkRepository : public MarketsPlaySmartAuctionListNetworkRepository {
public:
    rx::Observable<fnd::Result<std::vector<MarketsPlaySmartAuction>>> auctions(const std::string& division,
                                                                               const std::string& marketId) const override;
    rx::Observable<fnd::Result<MarketsPlaySmartAuctionDetail>> auctionDetail(const std::string& division,
                                                                             const std::string& marketId,
                                                                             const std::string& auctionId) const override;
};

// The answer of the running-auction detail request as a detail.
CORE_EXPORT rx::Observable<fnd::Result<MarketsPlaySmartAuctionDetail>> marketsPlaySmartAuctionDetailRequest(
    const std::string& division, const std::string& marketId, const std::string& auctionId);

} // namespace drovo
