#pragma once
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Trades/MarketsPlayTradesItem.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/TableViewCell.hpp"
#include "Platform/UI/View.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayTradesProposalPlayerViewModel {
    std::string playerImageURL;
    ui::Color borderColor;
};

struct CORE_EXPORT MarketsPlayTradesProposalOtherViewModel {
    ui::Color containerColor;
    ui::Color textColor;
    std::string text;
    // "+" and the count; the offered side's colours or the requested side's.
    MarketsPlayTradesProposalOtherViewModel(std::size_t hiddenCount, bool isOffered);
};

struct CORE_EXPORT MarketsPlayTradesProposalPlayersViewModel {
    std::vector<MarketsPlayTradesProposalPlayerViewModel> playersViewModel;
    std::optional<MarketsPlayTradesProposalOtherViewModel> otherViewModel;
    bool isCreditsLabelContainerHidden = true;
    ui::Color creditsLabelContainerColor = ui::Color::clear();
    std::string creditsText;
    // Three photos at most, "+N" from the fourth; credits shown whenever given (0 too).
    MarketsPlayTradesProposalPlayersViewModel(const std::vector<MarketsPlayer>& players, std::optional<std::int64_t> credits,
                                              bool isOffered);
};

} // namespace drovo
