/*
 * Groups selection cells under one title, using ItemType to name the element type of its rows.
 */
#pragma once
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Trades/MarketPlayTradesProposalDetailPlayersSelectionCellType.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"

namespace drovo {

struct MarketPlayTradesProposalDetailPlayersSelectionSection {
    using ItemType = MarketPlayTradesProposalDetailPlayersSelectionCellType;
    std::string title;
    std::vector<MarketPlayTradesProposalDetailPlayersSelectionCellType> items;
};

} // namespace drovo
