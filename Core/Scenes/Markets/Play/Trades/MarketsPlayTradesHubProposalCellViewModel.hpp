/*
 * Wraps a proposal's view model as the content of one hub cell.
 */
#pragma once
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayTradesHubProposalCellViewModel {
    MarketsPlayTradesProposalViewModel proposalViewModel;
};

} // namespace drovo
