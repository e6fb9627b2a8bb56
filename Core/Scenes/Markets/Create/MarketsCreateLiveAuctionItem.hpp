/*
 * Adds who takes part, who runs the auction and its mode to the common item fields, all filled by
 * the constructor from the kind's record.
 */
#pragma once
// A live auction as the creation wizard holds it.
#include "Core/Scenes/Markets/Create/MarketsCreateItem.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct MarketsNewLiveAuctionRequest;
struct MarketsModifyLiveAuctionRequest;

class CORE_EXPORT MarketsCreateLiveAuctionItem final
    : public MarketsCreateKindItem<MarketsLiveAuctionDTO, MarketsNewLiveAuctionRequest, MarketsModifyLiveAuctionRequest,
                                   MarketsType::liveAuction> {
public:
    explicit MarketsCreateLiveAuctionItem(const DTO& dto);

    MarketsCreateParticipantsType participants;
    // Its team id stays empty when the record names none or the text is not a number.
    MarketsCreateAuctionManagerType auctionManager;
    MarketsCreateAuctionModeType auctionMode = MarketsCreateAuctionModeType::quotation;
};

} // namespace drovo
