#pragma once
// The trades market's "Movimenti" tab: every accepted trade of the market as
// a card, on the kinds' team-search list (its first page at every
// appearance, the division's teams found from 3 characters, the text settled
// for 200 ms). Choosing a team loads its first page of accepted trades and
// opens its movements; choosing a card opens that proposal. A failed first
// page shows in the empty state, a failed team request as a toast.
#include <vector>

#include "Core/Scenes/Markets/Play/Kind/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalTableCellViewModel.hpp"

namespace drovo {

class MarketsPlayTradesProposalsListUseCases;
struct MarketsPlayTradesProposalDTO;

using MarketsPlayTradesMovementsListSectionType = MarketsPlayKindSearchSectionType;
// A card's row holds a MarketsPlayTradesProposalTableCellViewModel.
using MarketsPlayTradesMovementsListCellType = MarketsPlayKindSearchRow;
using MarketsPlayTradesMovementsListSection = MarketsPlayKindSearchSection;

// The records as the lists' card rows (none without use cases), each drawn as
// sent when the user's team sent it.
CORE_EXPORT MarketsPlayKindSearchPolicy::Rows marketsPlayTradesCardRows(const MarketsPlayTradesProposalsListUseCases* useCases,
                                                                        const std::vector<MarketsPlayTradesProposalDTO>& records);

} // namespace drovo
