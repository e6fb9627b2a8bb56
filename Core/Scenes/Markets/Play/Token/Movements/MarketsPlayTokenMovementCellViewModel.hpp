#pragma once
#include <string>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Kind/Lists/MarketsPlayKindTeamSearchList.hpp"
#include "Core/Scenes/Markets/Play/Token/MarketsPlayTokenItem.hpp"
#include "Core/Scenes/Markets/Play/Token/Movements/MarketsPlayTokenMovementsPurchaser.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

struct CORE_EXPORT MarketsPlayTokenMovementCellViewModel {
    MarketsPlayTokenMovementsPurchaser purchaser;
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    // His Serie A club's full name.
    std::string playerTeam;
    // "D" and "onPrimary" on the viewer's own purchases, else "primaryContainer" and "primary".
    ui::Color purchaserContainerColor;
    ui::Color purchaserTextColor;
    // "Acquistato da " and the team's name.
    std::string purchaserText;
    // "Turno " and the matchday.
    std::string matchDayText;
    bool isDeleteButtonHidden = true;
    rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deleteButtonRelay;

    // The market's list: an administrator may delete the purchases of the
    // item's current matchday, whatever the market's state.
    MarketsPlayTokenMovementCellViewModel(const MarketsPlayer& player, bool isVelandra,
                                          const MarketsPlayTokenMovementsPurchaser& purchaser, const MarketsPlayTokenItem& item,
                                          rx::PublishRelay<MarketsPlayTokenMovementsPurchaser> deleteButtonRelay);
    // One team's list: never deletable.
    MarketsPlayTokenMovementCellViewModel(const MarketsPlayer& player, bool isVelandra,
                                          const MarketsPlayTokenMovementsPurchaser& purchaser);
};

} // namespace drovo
