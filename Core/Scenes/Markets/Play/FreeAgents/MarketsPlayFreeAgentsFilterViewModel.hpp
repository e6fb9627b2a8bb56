#pragma once
// The state behind a market's free-agents filter bar: the user's choices
// (inputs), which panels exist and which one is open, the dots of the sort and
// filter buttons, the rows and chips of the panels, and the batches of
// actions the purchase screen model hands to its filter engine. A batch closes
// every 300 ms or at 10 actions, on the main thread; a batch equal to the one
// before is dropped. Main thread only.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/FreeAgents/MarketsPlayFreeAgentsFilterAction.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterRoleCellViewModel.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterTeamCellViewModel.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterRecords.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersListFilterRangeViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

// A role's chip: in the role's colour when selected (a fifth of it behind), else
// on `surface` in `ink`, at half strength.
CORE_EXPORT MarketsPlayFreeAgentsFilterRoleCellViewModel marketsPlayRoleChip(MarketsPlayerRole role, std::string text,
                                                                             bool selected, ui::Color roleColor,
                                                                             ui::Color surface, ui::Color ink);

class MarketsPlayFreeAgentsFilterRepository;

// A sorting row's text ("XEV parametrizzato", ...) and the value column's
// header when the criterion is the default ("XEVp", "Q. Att.", "FM", "PGv", "").
CORE_EXPORT std::string marketsPlaySortingDescription(MarketsPlayFreeAgentsSortingCriteria criterion);
CORE_EXPORT std::string marketsPlaySortingHeader(MarketsPlayFreeAgentsSortingCriteria criterion);

struct MarketsPlayFreeAgentsFilterSortingCellViewModel {
    std::string description;
    bool isSelected = false;
    MarketsPlayFreeAgentsSortingCriteria criterion = MarketsPlayFreeAgentsSortingCriteria::xevp;
    // The bar's selected-criterion relay, shared by every row.
    std::shared_ptr<rx::BehaviorRelay<MarketsPlayFreeAgentsSortingCriteria>> relay;
};

class CORE_EXPORT MarketsPlayFreeAgentsFilterViewModel {
public:
    using ButtonState = DefaultMarketsPlayFreeAgentsFilterButtonState;
    using Batch = std::vector<MarketsPlayFreeAgentsFilterAction>;

    // Reads the repository's bounds at once, its clubs and championships only
    // for the panels that exist.
    MarketsPlayFreeAgentsFilterViewModel(std::vector<MarketsPlayFreeAgentsSortingCriteria> sortingCriteria,
                                         MarketsPlayFreeAgentsSortingCriteria defaultSorting,
                                         const std::vector<MarketsPlayFreeAgentsFilterType>& filters,
                                         std::shared_ptr<MarketsPlayFreeAgentsFilterRepository> repository,
                                         bool isVelandra, bool thirdButtonHasAssociatedView);
    ~MarketsPlayFreeAgentsFilterViewModel();
    MarketsPlayFreeAgentsFilterViewModel(const MarketsPlayFreeAgentsFilterViewModel&) = delete;
    MarketsPlayFreeAgentsFilterViewModel& operator=(const MarketsPlayFreeAgentsFilterViewModel&) = delete;

    // Inputs.
    rx::PublishRelay<rx::Void>& filterButtonTapped() const;
    rx::PublishRelay<rx::Void>& resetFilters() const;
    rx::BehaviorRelay<std::optional<std::string>>& searchedText() const;
    rx::BehaviorRelay<std::set<std::int64_t>>& selectedChampionshipsId() const;
    rx::BehaviorRelay<std::set<MarketsPlayerRole>>& selectedRoles() const;
    rx::BehaviorRelay<MarketsPlayFreeAgentsSortingCriteria>& selectedSorting() const;
    rx::BehaviorRelay<std::set<std::int64_t>>& selectedTeamsId() const;
    rx::BehaviorRelay<std::int64_t>& selectedAge() const;
    rx::PublishRelay<PlayersListFilterRange>& selectedRange() const;
    rx::BehaviorRelay<bool>& showPurchasable() const;
    rx::PublishRelay<rx::Void>& sortButtonTapped() const;
    rx::PublishRelay<rx::Void>& thirdButtonTapped() const;

    // Outputs.
    rx::PublishRelay<Batch>& actionsRelay() const;
    rx::BehaviorRelay<bool>& areFiltersHidden() const;
    rx::BehaviorRelay<ButtonState>& filterButtonState() const;
    rx::BehaviorRelay<bool>& isSortingHidden() const;
    rx::BehaviorRelay<bool>& isThirdViewHidden() const;
    rx::BehaviorRelay<ButtonState>& sortButtonState() const;
    bool isChampionshipsFilterHidden() const;
    bool isPurchasableFilterHidden() const;
    bool isRolesFilterHidden() const;
    bool isTeamsFilterHidden() const;
    bool isAgeFilterHidden() const;
    bool isRangeFilterHidden() const;
    bool thirdButtonHasAssociatedView() const;
    double sortingTableViewHeight() const;
    rx::Driver<std::vector<MarketsPlayFreeAgentsFilterTeamCellViewModel>> championships() const;
    rx::Driver<std::vector<MarketsPlayFreeAgentsFilterTeamCellViewModel>> teams() const;
    rx::Driver<std::vector<MarketsPlayFreeAgentsFilterRoleCellViewModel>> roles() const;
    rx::Driver<std::vector<MarketsPlayFreeAgentsFilterSortingCellViewModel>> sortingCriteria() const;
    rx::Driver<PlayersListFilterRangeViewModel> rangeFilterViewModel() const;
    rx::Driver<std::string> thirdColumnHeader() const;
    const std::shared_ptr<MarketsPlayFreeAgentsFilterRepository>& repository() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
