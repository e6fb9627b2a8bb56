/*
 * Carries a market round from the round request to the bid screen: its id goes into the request
 * that opens an auction, its end is shown as text.
 */
#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/MarketsPlayReleasablePlayer.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Platform/Foundation/Date.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

struct MarketsPlayCreateBidRoundModel {
    std::string roundId;
    fnd::Date endDate;
    bool operator==(const MarketsPlayCreateBidRoundModel&) const = default;
};

} // namespace drovo
