#pragma once
// A closed envelope of a sealed-bid market with every offer made on its
// player in that round, as the screens show it.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Date.hpp"

namespace drovo {

struct MarketsPlayMovementDetailUseCases;

class MarketsPlaySealedBidMovement {
public:
    enum class Status { assigned = 1, unassaigned = 2, error = 3, deleted = 9 };

    bool isDeleted = false;
    Status status = Status::assigned;
    std::string roundId;
    std::string id;
    MarketsPlayer player;
    std::string teamName;
    std::int64_t winningBid = 0;
    fnd::Date endDate;
    bool isUserTeam = false;
    bool isAdmin = false;
};

// The status of a raw value; none for a value that names no case.
CORE_EXPORT std::optional<MarketsPlaySealedBidMovement::Status> marketsPlaySealedBidMovementStatus(std::int64_t raw);

// An offer as the ended auction's, with the release it promised.
struct MarketsPlaySealedBidMovementBid : MarketsPlaySmartAuctionClosedDetailBid {
    std::optional<std::int64_t> releasedPlayerId;
    std::optional<std::int64_t> releasedPlayerValue;
};

struct MarketsPlaySealedBidMovementDetail {
    MarketsPlaySealedBidMovement bid;
    std::vector<MarketsPlaySealedBidMovementBid> bids;
};

// The detail of a received record: none without the envelope, its round or a
// stored player of its "pid". Teams, rights and players come from `useCases`.
CORE_EXPORT std::optional<MarketsPlaySealedBidMovementDetail> makeSealedBidMovementDetail(
    const MarketsPlaySealedBidMovementDetailDTO& dto, const MarketsPlayMovementDetailUseCases& useCases);

} // namespace drovo
