#pragma once
// The trades market's "Movimenti" tab: every accepted trade of the market as
// a card, paged by the server's cursor (the first page at every appearance,
// further pages at the bottom of the table, one ask at a time), and a search
// of the division's teams by name (3 characters or more, the text settled
// for 200 ms) that lists the found teams in place of the trades. Choosing a
// team loads its first page of accepted trades and opens its movements;
// choosing a card opens that proposal. A failed first page shows in the
// empty state, a failed team request as a toast. Everything runs on the main
// thread; only the latest request of each kind is answered.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlayTeamsSearchCellViewModel.hpp"
#include "Core/Scenes/Markets/Play/SealedBid/MarketsPlaySealedBidMovementsSections.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalTableCellViewModel.hpp"
#include "Core/View/Components/ToastView.hpp"
#include "Platform/UI/SearchBar.hpp"

namespace drovo {

enum class MarketsPlayTradesMovementsListSectionType { movements, teams };

// One row; the member `kind` names is set.
struct MarketsPlayTradesMovementsListCellType {
    enum class Kind { movement, team };
    Kind kind = Kind::movement;
    std::optional<MarketsPlayTradesProposalTableCellViewModel> movement;
    std::optional<MarketsPlayTeamsSearchCellViewModel> team;
};

struct MarketsPlayTradesMovementsListSection {
    using ItemType = MarketsPlayTradesMovementsListCellType;
    MarketsPlayTradesMovementsListSectionType type = MarketsPlayTradesMovementsListSectionType::movements;
    std::vector<MarketsPlayTradesMovementsListCellType> items;
};

using MarketsPlayTradesMovementsToast = std::optional<std::pair<ToastView::ToastType, std::string>>;

} // namespace drovo
