#pragma once
#include <cstdint>
#include <optional>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Token/Network/MarketsPlayTokenPurchaseItemDTO.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// One page of purchases, newest first; "lstid" asks for the next one.
struct MarketsPlayTokenMovementsResponse : MarketsNetworkResponse {
    std::vector<MarketsPlayTokenPurchaseItemDTO> tmktp;
    std::optional<std::int64_t> lstid;
    DROVO_MARKETS_FIELDS(MarketsPlayTokenMovementsResponse, required("tmktp", &Self::tmktp), optional("lstid", &Self::lstid))
    // Twenty purchases of player 5839 for 5 credits on matchday "8" by the
    // current team (as it is when first asked), "lstid" 0; built once.
    CORE_EXPORT static const MarketsPlayTokenMovementsResponse& sample();
};

} // namespace drovo
