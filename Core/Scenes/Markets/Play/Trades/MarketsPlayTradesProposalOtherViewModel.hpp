#pragma once
#include <cstddef>
#include <string>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposal.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayTradesProposalOtherViewModel {
    ui::Color containerColor;
    ui::Color textColor;
    std::string text;
    // "+" and the count; the offered side's colours or the requested side's.
    MarketsPlayTradesProposalOtherViewModel(std::size_t hiddenCount, bool isOffered);
};

} // namespace drovo
