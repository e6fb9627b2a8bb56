/*
 * Declares the wizard's item for the smart-auction kind, built from its DTO and edited through
 * public fields. The kind base ties the class to its DTO, its requests and its market type.
 */
#pragma once
// A smart auction as the creation wizard holds it.
#include <cstdint>
#include <vector>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsNewSmartAuctionRequest;
struct MarketsModifySmartAuctionRequest;

class CORE_EXPORT MarketsCreateSmartAuctionItem final
    : public MarketsCreateKindItem<MarketsSmartAuctionDTO, MarketsNewSmartAuctionRequest, MarketsModifySmartAuctionRequest,
                                   MarketsType::smartAuction> {
public:
    explicit MarketsCreateSmartAuctionItem(const DTO& dto);

    bool allowRepurchaseAfterRelease = false;
    // The in-class numbers apply where the constructor sets nothing else. The four fields are
    // signed, so the type itself rules out neither zero nor a negative value.
    std::int64_t timeout = 20;
    std::int64_t roundSize = 30;
    std::int64_t auctionsPerRound = 30;
    std::int64_t timeshift = 60;
    bool autobid = false;
    bool showHighestBidder = false;
    MarketsPromiseFreeAgency promiseFreeAgency = MarketsPromiseFreeAgency::none;
    MarketsReleasedPlayersRecoveryValue releasedPlayersRecoveryValue;
    MarketsReleasedPlayersRecoveryValue unavailablePlayersRecoveryValue;
    MarketsStartingBid startingBid;
    // Its element type differs from the sealed-bid item's rounds, so the two lists can't be
    // exchanged.
    std::vector<MarketsCreateSmartAuctionRound> rounds;
};

} // namespace drovo
