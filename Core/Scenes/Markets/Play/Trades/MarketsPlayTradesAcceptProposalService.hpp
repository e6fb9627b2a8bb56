#pragma once
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesCreateProposalService.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDTO.hpp"

namespace drovo {

using MarketsPlayTradesAcceptProposalService = MarketsPlayTradesProposalActionService<MarketsPlayTradesProposalDTO>;

} // namespace drovo
