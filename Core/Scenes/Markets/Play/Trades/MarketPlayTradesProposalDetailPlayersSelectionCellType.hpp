/*
 * Models one cell of the players selection, either a chosen player or the add cell.
 */
#pragma once
#include <optional>

#include "Core/Scenes/Markets/Play/Trades/MarketPlayTradesProposalDetailPlayersSelectionCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct MarketPlayTradesProposalDetailPlayersSelectionCellType {
    enum class Kind { player, add };
    Kind kind = Kind::add;
    // Empty by default, in line with the default kind, add; check it before reading.
    std::optional<MarketPlayTradesProposalDetailPlayersSelectionCellViewModel> player;
};

} // namespace drovo
