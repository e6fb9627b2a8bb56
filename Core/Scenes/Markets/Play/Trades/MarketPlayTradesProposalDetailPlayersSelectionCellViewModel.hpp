/*
 * Carries what one selected player's cell displays, together with the optional relay through which
 * the cell reports that player's removal.
 */
#pragma once
#include <optional>
#include <string>

#include "Core/Scenes/Shared/Markets/MarketsPlayPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayUnderViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

struct CORE_EXPORT MarketPlayTradesProposalDetailPlayersSelectionCellViewModel {
    MarketsPlayer player;
    MarketsPlayPlayerViewModel playerViewModel;
    std::string playerName;
    std::string teamAbbreviation;
    // The defaults describe a read-only cell: button hidden and no relay. An editable cell has to
    // set both, since neither follows from the other here.
    bool isRemoveButtonHidden = true;
    // Absent when read-only.
    std::optional<rx::PublishRelay<MarketsPlayer>> removeRelay;
    std::optional<MarketsPlayUnderViewModel> underViewModel;
};

} // namespace drovo
