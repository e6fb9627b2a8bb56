/*
 * Declares the wizard's item for the sealed-bid kind, built from its DTO and open to direct
 * editing through public fields. The kind base binds the DTO, the two request types and the market
 * type together.
 */
#pragma once
// A sealed-bid market as the creation wizard holds it.
#include <vector>

#include "Core/Scenes/Markets/Create/Items/MarketsCreateRounds.hpp"
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

// The names suffice for the base's template arguments; code that fills a request needs the full
// type.
struct MarketsCreateSealedBidNewRequest;
struct MarketsCreateSealedBidModifyRequest;

class CORE_EXPORT MarketsCreateSealedBidItem final
    : public MarketsCreateKindItem<MarketsSealedBidDTO, MarketsCreateSealedBidNewRequest, MarketsCreateSealedBidModifyRequest,
                                   MarketsType::sealedBid> {
public:
    explicit MarketsCreateSealedBidItem(const DTO& dto);

    std::vector<MarketsCreateSealedBidRound> rounds;
    MarketsStartingBid startingBid;
    MarketsReleasedPlayersRecoveryValue playerReleaseValue;
    // Same type as the value above but stored apart, so the two can differ.
    MarketsReleasedPlayersRecoveryValue unavailablePlayerReleaseValue;
    // "paftw" as received.
    bool isPurchasePlayerDisabled = false;
    MarketsPromiseFreeAgency promiseFreeAgency = MarketsPromiseFreeAgency::none;
    bool showSealedBid = false;
};

} // namespace drovo
