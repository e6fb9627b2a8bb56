#pragma once
#include <cstdint>
#include <optional>
#include <string>

#include "Core/Scenes/Markets/List/MarketsSharedRecords.hpp"
#include "Core/Scenes/Markets/Play/Movements/MarketsPlayMovement.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayMovementDetailPlayerCellViewModel {
    std::string movementId;
    fnd::Date endDate;
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamAbbreviation;
    std::string endingTimeText;
    ui::Color winningBidContainerColor;
    std::string winningBidValue;
    bool isCreditsiconHidden = false;
    ui::Color winningBidContentColor;
    std::optional<MarketsPlayUnderViewModel> underViewModel;

    MarketsPlayMovementDetailPlayerCellViewModel(const MarketsPlayMovement& movement, const MarketsPlayMovementWinner& winner,
                                                 bool isUserTeam, std::optional<std::int64_t> underLimit);
};

} // namespace drovo
