/*
 * Carries a trade proposal together with its display values, so that one table row can reach both
 * at once.
 */
#pragma once
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "Core/Scenes/Markets/Play/Trades/Proposal/MarketsPlayTradesProposalViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayTradesProposalTableCellViewModel {
    MarketsPlayTradesProposal proposal;
    MarketsPlayTradesProposalViewModel proposalViewModel;
};

} // namespace drovo
