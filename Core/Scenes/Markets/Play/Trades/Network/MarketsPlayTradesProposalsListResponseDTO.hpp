/*
 * Carries one page of a proposals list together with the cursor that leads to the following page.
 */
#pragma once
#include <optional>
#include <string>
#include <vector>

#include "Core/Network/NetworkResponseProtocol.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindWireFields.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesProposalDTO.hpp"
#include "Platform/Foundation/JsonFields.hpp"

namespace drovo {

// One page of proposals; "lstid" (an empty text too) asks for the next one.
struct MarketsPlayTradesProposalsListResponseDTO : MarketsNetworkResponse {
    // An absent list and an empty one stay distinct here, so check for presence before iterating.
    std::optional<std::vector<MarketsPlayTradesProposalDTO>> oprs;
    // Check has_value() rather than emptiness when deciding whether to go on.
    std::optional<std::string> lstid;
    DROVO_MARKETS_FIELDS(MarketsPlayTradesProposalsListResponseDTO, optional("oprs", &Self::oprs),
                         optional("lstid", &Self::lstid))
};

} // namespace drovo
