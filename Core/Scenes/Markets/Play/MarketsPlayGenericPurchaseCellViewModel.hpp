#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsSortingCriteria.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayGenericPurchaseCellViewModel {
    MarketsPlayGenericFreeAgent player;
    MarketsPlayPlayerViewModel playerViewModel;
    std::string name;
    // The player's club by name.
    std::string teamAbbreviation;
    std::string firstStatisticsText;
    std::string secondStatisticsText;
    std::string thirdStatisticsText;
    // Shown only by the sealed-bid list, for a player in one of the user's offers.
    bool isEnvelopeIconHidden = true;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    // The third column: the XEV value when sorted by it, the current
    // quotation when sorted by that, otherwise the default sorting's one
    // (XEV for `xevp`, else the quotation). The under-age badge for a player
    // at most `underAge` years old, none without a limit.
    MarketsPlayGenericPurchaseCellViewModel(const MarketsPlayGenericFreeAgent& player, bool isVelandra,
                                            MarketsPlayFreeAgentsSortingCriteria currentSorting,
                                            MarketsPlayFreeAgentsSortingCriteria defaultSorting,
                                            std::optional<std::int64_t> underAge);
    bool operator==(const MarketsPlayGenericPurchaseCellViewModel&) const = default;
};

} // namespace drovo
