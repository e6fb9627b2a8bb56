#pragma once
// The user's roster seen from a running market: the team's players as
// purchase-style rows in role order, role chips that narrow the list, and the
// empty states. The roster is read once, when the screen is built; the role
// selection starts empty and dies with the screen. Main thread only.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/LeagueType.hpp"
#include "Core/Scenes/Shared/Markets/MarketsType.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterRoleCellViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayGenericFreeAgent.hpp"
#include "Core/Scenes/Markets/Play/MarketsPlayRosterOptions.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class MarketsPlayMyRosterFilter;
class MarketsPlayRepository;
struct MarketsPlayGenericPurchaseCellViewModel;
struct MarketsPlayRosterInfo;

// The roster's order: classic P, D, C, A (a player without role with the
// goalkeepers) and names ascending; Velandra by the chips' order of the first
// role, names descending, roles outside the chips last in roster order.
CORE_EXPORT std::vector<MarketsPlayGenericFreeAgent> marketsPlayMyRosterSorted(std::vector<MarketsPlayGenericFreeAgent> players,
                                                                               LeagueType leagueType);

class CORE_EXPORT MarketsPlayMyRosterViewModel {
public:
    using Rows = std::vector<MarketsPlayGenericPurchaseCellViewModel>;

    // Players of the roster the local store does not know are left out.
    MarketsPlayMyRosterViewModel(MarketsType marketType, const MarketsPlayRosterInfo& rosterInfo,
                                 const std::shared_ptr<const MarketsPlayRepository>& repository, bool isVelandra,
                                 std::optional<MarketsPlayRosterUnderOptions> underOptions);
    ~MarketsPlayMyRosterViewModel();
    MarketsPlayMyRosterViewModel(const MarketsPlayMyRosterViewModel&) = delete;
    MarketsPlayMyRosterViewModel& operator=(const MarketsPlayMyRosterViewModel&) = delete;

    // Input: a tapped chip's role.
    rx::PublishRelay<MarketsPlayerRole>& selectedRole() const;
    // In the order the roles were selected.
    rx::BehaviorRelay<std::vector<MarketsPlayerRole>>& selectedRoles() const;

    // "mkt_<kind>_roster"; none for the kinds without this screen.
    const std::optional<std::string>& analyticsIdentifier() const { return analyticsIdentifier_; }
    rx::Observable<Rows> dataSource() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    // Fixed: no chips over an empty roster.
    bool areRolesHidden() const;
    rx::Observable<std::vector<MarketsPlayFreeAgentsFilterRoleCellViewModel>> rolesDataSource() const;
    const std::string& thirdColumnHeaderText() const { return thirdColumnHeaderText_; }

private:
    std::optional<std::string> analyticsIdentifier_;
    std::string thirdColumnHeaderText_ = "XEVp";
    bool isVelandra_ = false;
    std::optional<std::int64_t> underAge_;
    std::unique_ptr<MarketsPlayMyRosterFilter> filter_;
};

} // namespace drovo
