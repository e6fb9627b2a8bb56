#pragma once
// The my-roster tab's role filter, in every market kind: role chips above the
// list toggle a role in or out of the selection, the list keeps the players
// with a selected role (all of them with none selected), and an empty list is
// replaced by the empty state. The tab's view model builds its rows from
// `dataSource` with its column settings.
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterRoleCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

// The market-play kit's role colours and short texts.
struct CORE_EXPORT MarketsPlayRoleStyle {
    std::map<MarketsPlayerRole, ui::Color> colors;
    std::map<MarketsPlayerRole, std::string> texts;
    // The role table's colours and localised abbreviations.
    static MarketsPlayRoleStyle fromRoleTable();
};

class CORE_EXPORT MarketsPlayMyRosterFilter {
public:
    using Players = std::vector<MarketsPlayGenericFreeAgent>;
    // The roster order of the league's mode.
    using RosterOrder = std::function<Players(Players)>;

    MarketsPlayMyRosterFilter(Players roster, LeagueType leagueType, MarketsPlayRoleStyle style, RosterOrder order);

    // Taps on the role chips.
    rx::PublishRelay<MarketsPlayerRole> selectedRole;
    // In the order the roles were selected.
    rx::BehaviorRelay<std::vector<MarketsPlayerRole>> selectedRoles{std::vector<MarketsPlayerRole>{}};

    rx::Observable<std::vector<MarketsPlayFreeAgentsFilterRoleCellViewModel>> rolesDataSource() const;
    rx::Observable<Players> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    // The roster is empty; fixed for the filter's life.
    bool areRolesHidden() const { return roster_.empty(); }

    // Classic: Portiere, Difensore, Centrocampista, Attaccante; Velandra: Por,
    // Dc, B, Dd, Ds, E, M, C, W, T, A, Pc.
    static std::vector<MarketsPlayerRole> offeredRoles(LeagueType leagueType);
    // Every occurrence of a selected role removed, or the role appended.
    static std::vector<MarketsPlayerRole> toggled(std::vector<MarketsPlayerRole> selected, MarketsPlayerRole role);
    static std::vector<MarketsPlayFreeAgentsFilterRoleCellViewModel>
    roleChips(LeagueType leagueType, const std::vector<MarketsPlayerRole>& selected, const MarketsPlayRoleStyle& style);
    // The players with at least one selected role of the league's mode (all with none selected), in order.
    static Players filtered(const Players& roster, const std::vector<MarketsPlayerRole>& selected, LeagueType leagueType,
                            const RosterOrder& order);
    static MarketsPlayEmptyViewModel emptyState(bool rosterIsEmpty, bool rowsAreEmpty);

private:
    Players roster_;
    LeagueType leagueType_;
    MarketsPlayRoleStyle style_;
    RosterOrder order_;
    rx::DisposeBag disposeBag_;
};

} // namespace drovo
