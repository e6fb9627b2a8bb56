#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesProposalDTO.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesRosterService.hpp"

namespace drovo {

using MarketsPlayTradesProposalDetailService =
    MarketsPlayKindRecord<marketsPlayTradesPrefix, "proposal/", MarketsPlayTradesProposalDTO>;

} // namespace drovo
