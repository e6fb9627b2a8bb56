#pragma once
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesCreateProposalService.hpp"
#include "Core/Scenes/Markets/Play/Trades/Network/MarketsPlayTradesProposalDTO.hpp"

namespace drovo {

using MarketsPlayTradesAcceptProposalService = MarketsPlayTradesProposalActionService<MarketsPlayTradesProposalDTO>;

} // namespace drovo
