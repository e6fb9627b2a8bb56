#pragma once
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesCreateProposalService.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalDTO.hpp"

namespace drovo {

using MarketsPlayTradesRejectProposalService = MarketsPlayTradesProposalActionService<MarketsPlayTradesProposalDTO>;

} // namespace drovo
