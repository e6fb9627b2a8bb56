/*
 * Pairs one player's picture URL with the border colour to draw around it, without any logic.
 */
#pragma once
#include <string>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposal.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayTradesProposalPlayerViewModel {
    std::string playerImageURL;
    ui::Color borderColor;
};

} // namespace drovo
