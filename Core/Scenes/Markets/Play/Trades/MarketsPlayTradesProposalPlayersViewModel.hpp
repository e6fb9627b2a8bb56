/*
 * Display data for one side of a trade proposal, worked out once from its players and credits by
 * the constructor and then read by a players view.
 */
#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposal.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalOtherViewModel.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesProposalPlayerViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayTradesProposalPlayersViewModel {
    std::vector<MarketsPlayTradesProposalPlayerViewModel> playersViewModel;
    std::optional<MarketsPlayTradesProposalOtherViewModel> otherViewModel;
    // The defaults of this field and the next two describe a side without credits: container
    // hidden, colour clear, text empty.
    bool isCreditsLabelContainerHidden = true;
    ui::Color creditsLabelContainerColor = ui::Color::clear();
    std::string creditsText;
    // Three photos at most, "+N" from the fourth; credits shown whenever given (0 too).
    MarketsPlayTradesProposalPlayersViewModel(const std::vector<MarketsPlayer>& players,
                                              std::optional<std::int64_t> credits, bool isOffered);
};

} // namespace drovo
