#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/TableViewCell.hpp"

namespace drovo {

struct CORE_EXPORT MarketsTradesPlayersSelectionCellViewModel {
    enum class State { selected, normal };

    std::int64_t playerId = 0;
    MarketsPlayPlayerViewModel playerViewModel;
    std::string name;
    // The player's club.
    std::string teamName;
    // Games played, the average fantasy mark ("%.0f" when whole), the XEV value.
    std::string firstStatisticsText;
    std::string secondStatisticsText;
    std::string thirdStatisticsText;
    State state = State::normal;
    // Only for a player at most the league's under-age limit.
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    MarketsTradesPlayersSelectionCellViewModel(const MarketsPlayGenericFreeAgent& freeAgent, bool isVelandra,
                                               bool isSelected, std::optional<std::int64_t> underAgeLimit);
    bool operator==(const MarketsTradesPlayersSelectionCellViewModel&) const = default;
};

} // namespace drovo
