/*
 * Defines the values both kinds of player row show, and the view model behind the list of chosen
 * players. Rows are derived from the relay of chosen players, a removal edits that relay, and
 * confirmSelection writes the result into the option the list was opened with and sends it over
 * the action relay.
 */
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRoute.hpp"
#include "Core/Scenes/Markets/Create/Cells/Data/MarketsCreateWizardRouteRelay.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindBoundCell.hpp"
#include "Core/Scenes/Markets/Create/Kind/MarketsCreateKindListController.hpp"
#include "Core/Scenes/Markets/Create/Options/MarketsCreateWizardOptions.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayer.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"

namespace drovo {

// What both lists of players show of a player.
struct CORE_EXPORT MarketsCreateWizardPlayerRowValues {
    std::string playerName;
    std::string teamName;
    std::int64_t quotationValue = 0;
    std::int64_t xevValue = 1;
    std::string playerImage;
    std::int64_t playerId = 0;

    // The player's values as the league's type reads them.
    static MarketsCreateWizardPlayerRowValues of(const MarketsPlayer& player, LeagueType leagueType);
};

struct MarketsCreateWizardPlayerSelectionListCellViewModel : MarketsCreateWizardPlayerRowValues {
    // One relay serves all the rows of a list; the identifier sent over it tells which player to
    // remove.
    rx::PublishRelay<std::int64_t> cancelButtonTapped;
};

// The chosen players by name (plain order, stable).
class CORE_EXPORT MarketsCreateWizardPlayersSelectionsListViewModel
    : public MarketsCreateKindWizChoice<MarketsCreateWizardPlayerSelectionListCellViewModel, std::vector<MarketsPlayer>,
                                        rx::PublishRelay<std::int64_t>> {
public:
    MarketsCreateWizardPlayersSelectionsListViewModel(std::vector<MarketsPlayer> addedPlayers, LeagueType leagueType,
                                                      MarketsCreateWizardActionRelay actionRelay,
                                                      MarketsCreateTokenExcludedType initialItem,
                                                      std::vector<MarketsPlayer> releasedPlayers);

    // The chosen identifiers in their order, the opening thresholds kept.
    void confirmSelection() const;

    LeagueType leagueType;
    // Aliases of the base's members, so the rows built there follow changes made through these
    // names. The order here is that of choosing, not the sorted order of the rows.
    rx::BehaviorRelay<std::vector<MarketsPlayer>>& addedPlayers = chosen;
    rx::PublishRelay<std::int64_t>& playerToCancel = taps;
    MarketsCreateWizardActionRelay actionRelay;
    // The option as it was when the list opened; confirmSelection takes the ticks and thresholds
    // from it and replaces its players.
    MarketsCreateTokenExcludedType initialItem;
    // The candidates handed to the search; a player missing here cannot be added by a tap.
    std::vector<MarketsPlayer> releasedPlayers;
    rx::DisposeBag disposeBag;
};

} // namespace drovo
