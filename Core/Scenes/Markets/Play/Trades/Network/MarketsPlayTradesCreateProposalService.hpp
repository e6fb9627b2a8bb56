#pragma once
#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindEndpoints.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesCreateProposalRequest.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesProposalDTO.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesRosterService.hpp"

namespace drovo {

using MarketsPlayTradesCreateProposalService =
    MarketsPlayKindRecordSend<marketsPlayTradesPrefix, "action/proposal/", MarketsPlayTradesCreateProposalRequest,
                              MarketsPlayTradesProposalDTO>;

// Accept (POST), reject (PUT) and delete (DELETE) share one path; the deletion answers a bare boolean.
template <class Response>
using MarketsPlayTradesProposalActionService = MarketsPlayKindRecord<marketsPlayTradesPrefix, "action/proposal/", Response>;

} // namespace drovo
