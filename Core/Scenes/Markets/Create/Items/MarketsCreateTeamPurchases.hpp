#pragma once
#include <cstdint>
#include <string>

#include "Core/Scenes/Markets/List/Records/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/SmartAuction/Network/MarketsPlaySmartAuctionDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// One entry of "cprtm": a team with its own number of purchases. Both keys
// are required: an entry without one fails the whole record.
struct MarketsCreateTeamPurchases {
    std::string tid;
    std::int64_t mprch = 0;
    DROVO_MARKETS_FIELDS(MarketsCreateTeamPurchases, required("tid", &Self::tid), required("mprch", &Self::mprch))
};

} // namespace drovo
