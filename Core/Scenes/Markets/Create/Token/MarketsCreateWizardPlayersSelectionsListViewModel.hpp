#pragma once
#include <cstdint>
#include <vector>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Markets/Create/Cells/MarketsCreateWizardCellAction.hpp"
#include "Core/Scenes/Markets/Create/Token/MarketsCreateWizardPlayerSelectionListCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

class CORE_EXPORT MarketsCreateWizardPlayersSelectionsListViewModel {
public:
    MarketsCreateWizardPlayersSelectionsListViewModel(std::vector<MarketsPlayer> addedPlayers, LeagueType leagueType,
                                                      MarketsCreateWizardActionRelay actionRelay,
                                                      MarketsCreateTokenExcludedType initialItem,
                                                      std::vector<MarketsPlayer> releasedPlayers);

    // The chosen players by name (plain order, stable).
    rx::Observable<std::vector<MarketsCreateWizardPlayerSelectionListCellViewModel>> data() const;
    rx::Observable<bool> placeHolderIsHidden() const;
    // The chosen identifiers in their order, the opening thresholds kept.
    void confirmSelection() const;

    LeagueType leagueType;
    rx::BehaviorRelay<std::vector<MarketsPlayer>> addedPlayers;
    rx::PublishRelay<std::int64_t> playerToCancel;
    MarketsCreateWizardActionRelay actionRelay;
    MarketsCreateTokenExcludedType initialItem;
    std::vector<MarketsPlayer> releasedPlayers;
    rx::DisposeBag disposeBag;
};

} // namespace drovo
