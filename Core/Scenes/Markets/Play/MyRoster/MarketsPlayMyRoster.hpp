#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/League/LeagueType.hpp"
#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterOptions.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterRoleCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Color.hpp"

namespace drovo {

struct MarketsPlayGenericPurchaseCellViewModel;

// The market-play kit's role colours and short texts.
struct CORE_EXPORT MarketsPlayRoleStyle {
    std::map<MarketsPlayerRole, ui::Color> colors;
    std::map<MarketsPlayerRole, std::string> texts;
    // The role table's colours and localised abbreviations.
    static MarketsPlayRoleStyle fromRoleTable();
};

// The my-roster tab's role filter, in every market kind: role chips above the
// list toggle a role in or out of the selection, the list keeps the players
// with a selected role (all of them with none selected), and an empty list is
// replaced by the empty state. The tab's view model builds its rows from
// `dataSource` with its column settings.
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
    static std::vector<MarketsPlayFreeAgentsFilterRoleCellViewModel> roleChips(LeagueType leagueType,
                                                                               const std::vector<MarketsPlayerRole>& selected,
                                                                               const MarketsPlayRoleStyle& style);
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

// The roster's order: classic P, D, C, A (a player without role with the
// goalkeepers) and names ascending; Velandra by the chips' order of the first
// role, names descending, roles outside the chips last in roster order.
CORE_EXPORT std::vector<MarketsPlayGenericFreeAgent> marketsPlayMyRosterSorted(std::vector<MarketsPlayGenericFreeAgent> players,
                                                                               LeagueType leagueType);

// The user's roster seen from a running market: the team's players as
// purchase-style rows in role order, role chips that narrow the list, and the
// empty states. The roster is read once, when the screen is built; the role
// selection starts empty and dies with the screen. Main thread only. The role
// chips, the selection and the empty state are the filter's.
class CORE_EXPORT MarketsPlayMyRosterViewModel : public MarketsPlayMyRosterFilter {
public:
    using Rows = std::vector<MarketsPlayGenericPurchaseCellViewModel>;

    // Players of the roster the local store does not know are left out.
    MarketsPlayMyRosterViewModel(MarketsType marketType, const MarketsPlayRosterInfo& rosterInfo,
                                 const std::shared_ptr<const MarketsPlayRepository>& repository, bool isVelandra,
                                 std::optional<MarketsPlayRosterUnderOptions> underOptions);
    ~MarketsPlayMyRosterViewModel();
    MarketsPlayMyRosterViewModel(const MarketsPlayMyRosterViewModel&) = delete;
    MarketsPlayMyRosterViewModel& operator=(const MarketsPlayMyRosterViewModel&) = delete;

    // "mkt_<kind>_roster"; none for the kinds without this screen.
    const std::optional<std::string>& analyticsIdentifier() const { return analyticsIdentifier_; }
    rx::Observable<Rows> dataSource() const;

private:
    std::optional<std::string> analyticsIdentifier_;
    bool isVelandra_ = false;
    std::optional<MarketsPlayRosterUnderOptions> underOptions_;
};

} // namespace drovo
