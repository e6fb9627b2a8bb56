#pragma once
// The records of single smart auctions: why an auction ended without a
// purchase, the user's latest outcomes, a running auction in the list and in
// detail, an ended auction with its bids, and the two movement lists. Each is built from its wire record (MarketsPlaySmartAuctionDTO.hpp,
// .cpp files only) and never fails: a missing value takes its default, a
// missing or unreadable date is the clock's now at conversion.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

struct MarketsPlaySmartAuctionOutcomeDTO;
struct MarketsPlaySmartAuctionDTO;
struct MarketsPlaySmartAuctionDetailDTO;
struct MarketsPlaySmartAuctionClosedDetailDTO;
struct MarketsPlaySmartAuctionCreateRoundDTO;
struct MarketsPlayCreateBidRoundModel;

enum class MarketsPlaySmartAuctionClosedReason {
    undefined = -1,
    deletedByAdmin = 0,
    marketClosedByAdmin = 1,
    outEndDateMarket = 2,
    marketNotFound = 3,
    teamNotFound = 4,
    playerInAuctionNotFound = 5,
    playerPromiseNotFound = 6,
    playerPromiseNotFoundInRoster = 7,
};

inline std::int64_t toRaw(MarketsPlaySmartAuctionClosedReason reason) { return static_cast<std::int64_t>(reason); }
// -1 to 7; none for any other value.
inline std::optional<MarketsPlaySmartAuctionClosedReason> marketsPlaySmartAuctionClosedReasonFromRaw(std::int64_t raw) {
    if (raw < -1 || raw > 7) return std::nullopt;
    return static_cast<MarketsPlaySmartAuctionClosedReason>(raw);
}
// "markets.smart_auction.closed_reason.<raw>.description" ("-1" for undefined).
CORE_EXPORT std::string descriptionKey(MarketsPlaySmartAuctionClosedReason reason);
// The key's text in the application's table (the key itself without one).
CORE_EXPORT std::string localizedDescription(MarketsPlaySmartAuctionClosedReason reason);

// One of the user's latest auctions, as the hub lists them (market dates, 12 digits).
struct CORE_EXPORT MarketsPlaySmartAuctionOutcome {
    bool isDeleted = false;
    std::string id;
    std::int64_t playerId = 0;
    std::int64_t teamId = 0;
    std::int64_t cost = 0;
    fnd::Date endDate;
    MarketsPlaySmartAuctionClosedReason deletedReason = MarketsPlaySmartAuctionClosedReason::undefined;

    MarketsPlaySmartAuctionOutcome() = default;
    explicit MarketsPlaySmartAuctionOutcome(const MarketsPlaySmartAuctionOutcomeDTO& dto);
    bool operator==(const MarketsPlaySmartAuctionOutcome&) const = default;
};

// A running auction of the auctions list.
struct CORE_EXPORT MarketsPlaySmartAuction {
    std::string id;
    std::int64_t playerId = 0;
    // The team holding the best bid.
    std::int64_t teamId = 0;
    std::int64_t winningBid = 0;
    fnd::Date endingDate;

    MarketsPlaySmartAuction() = default;
    explicit MarketsPlaySmartAuction(const MarketsPlaySmartAuctionDTO& dto);
    bool operator==(const MarketsPlaySmartAuction&) const = default;
};

// One running auction as the create, raise and detail requests answer it.
struct CORE_EXPORT MarketsPlaySmartAuctionDetail {
    std::string id = "-";
    std::int64_t playerId = 0;
    std::int64_t teamId = 0;
    std::int64_t winningBid = 0;
    fnd::Date endDate;
    // 0: none.
    std::int64_t autoBidValue = 0;
    // 0: none.
    std::int64_t promiseReleasePlayerId = 0;
    std::int64_t promiseReleaseValue = 0;

    MarketsPlaySmartAuctionDetail() = default;
    // No record: id "-", every number 0, the end now.
    explicit MarketsPlaySmartAuctionDetail(const MarketsPlaySmartAuctionDetailDTO* dto);
    bool operator==(const MarketsPlaySmartAuctionDetail&) const = default;
};

struct MarketsPlaySmartAuctionClosedDetailBid {
    std::int64_t teamId = 0;
    std::int64_t value = 0;
    fnd::Date endDate;
    bool isWinningBid = false;
    bool operator==(const MarketsPlaySmartAuctionClosedDetailBid&) const = default;
};

// An ended auction with every bid, in the order sent.
struct CORE_EXPORT MarketsPlaySmartAuctionClosedDetail {
    MarketsPlaySmartAuctionDetail auction;
    std::vector<MarketsPlaySmartAuctionClosedDetailBid> bids;

    MarketsPlaySmartAuctionClosedDetail() = default;
    // A bid wins when its team and amount equal the auction's as they
    // arrived: absent equals absent only, so without "auct" only a bid
    // without team and amount would.
    explicit MarketsPlaySmartAuctionClosedDetail(const MarketsPlaySmartAuctionClosedDetailDTO& dto);
    bool operator==(const MarketsPlaySmartAuctionClosedDetail&) const = default;
};

enum class MarketsPlaySmartAuctionMovementsListType { auctions, releasedPlayers };

// The round a new auction would run in: "id" (empty when absent) and "eDate"
// (12 digits; now when absent or unreadable).
CORE_EXPORT MarketsPlayCreateBidRoundModel marketsPlayCreateBidRoundModel(const MarketsPlaySmartAuctionCreateRoundDTO& dto);

// A date of the markets API: exactly 12 ("yyyyMMddHHmm") or 14
// ("yyyyMMddHHmmss") digits in UTC; anything else, or none, is `now`.
CORE_EXPORT fnd::Date marketsPlaySmartAuctionMarketDate(const std::optional<std::string>& text, fnd::Date now);
CORE_EXPORT fnd::Date marketsPlaySmartAuctionAuctionDate(const std::optional<std::string>& text, fnd::Date now);

} // namespace drovo
