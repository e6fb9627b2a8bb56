#pragma once
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesCreateProposalService.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesProposalDTO.hpp"

namespace drovo {

using MarketsPlayTradesRejectProposalService = MarketsPlayTradesProposalActionService<MarketsPlayTradesProposalDTO>;

} // namespace drovo
