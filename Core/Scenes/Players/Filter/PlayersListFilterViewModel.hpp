#pragma once
// The state behind the players list's filter bar: every choice of the user
// (inputs), what the two panels and the buttons show (outputs), the reset, and
// the combined `PlayersListFilterModel` the list filters with. The first model
// comes once the range slider has reported its first selection; from then on
// every change of a choice publishes a new model at once. Main thread only.
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Scenes/Players/Filter/PlayersListFilterDivisionCellViewModel.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterModel.hpp"
#include "Core/Scenes/Players/Filter/PlayersListFilterSortingCellViewModel.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterTeamCellViewModel.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterRecords.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersListFilterRangeViewModel.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersListFilterRoleCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class PlayersListFilterUseCases;

class CORE_EXPORT PlayersListFilterViewModel {
public:
    using ButtonState = DefaultMarketsPlayFreeAgentsFilterButtonState;

    PlayersListFilterViewModel(PlayersListSortingCriteria initialSorting, std::shared_ptr<PlayersListFilterUseCases> useCases,
                               bool isVelandra, PlayersListType type);
    ~PlayersListFilterViewModel();

    // Inputs.
    rx::PublishRelay<rx::Void>& filterButtonTapped() const;
    rx::PublishRelay<rx::Void>& sortButtonTapped() const;
    rx::PublishRelay<rx::Void>& resetFilters() const;
    rx::BehaviorRelay<std::optional<std::string>>& searchedText() const;
    rx::BehaviorRelay<std::set<std::int64_t>>& selectedChampionshipsId() const;
    rx::BehaviorRelay<std::string>& selectedDivision() const;
    rx::PublishRelay<PlayersListFilterRange>& selectedRange() const;
    rx::BehaviorRelay<std::set<PlayerRole>>& selectedRoles() const;
    rx::BehaviorRelay<PlayersListSortingCriteria>& selectedSorting() const;
    rx::BehaviorRelay<std::set<std::int64_t>>& selectedTeamsId() const;
    rx::BehaviorRelay<std::int64_t>& selectedAge() const;

    // Outputs.
    rx::BehaviorRelay<bool>& areFiltersHidden() const;
    rx::BehaviorRelay<bool>& isSortingHidden() const;
    rx::BehaviorRelay<ButtonState>& sortButtonState() const;
    rx::BehaviorRelay<ButtonState>& filterButtonState() const;
    rx::Driver<std::vector<MarketsPlayFreeAgentsFilterTeamCellViewModel>> championships() const;
    rx::Driver<std::vector<MarketsPlayFreeAgentsFilterTeamCellViewModel>> teams() const;
    rx::Driver<std::vector<PlayersListFilterDivisionCellViewModel>> divisions() const;
    rx::Driver<std::vector<PlayersListFilterRoleCellViewModel>> roles() const;
    rx::Driver<std::vector<PlayersListFilterSortingCellViewModel>> sortingCriteria() const;
    rx::Driver<PlayersListFilterRangeViewModel> rangeFilterViewModel() const;
    rx::Driver<std::string> secondColumnHeader() const;
    rx::Observable<PlayersListFilterModel> filterModel() const;
    bool isChampionshipsFilterHidden() const;
    bool isDivisionFilterHidden() const;
    bool isTeamsFilterHidden() const;
    double sortingTableViewHeight() const;
    const std::shared_ptr<PlayersListFilterUseCases>& useCases() const;

    // What the construction read: the criteria offered, the user's division,
    // the two full ranges and the role chips' roles.
    const std::vector<PlayersListSortingCriteria>& criteria() const;
    const std::string& currentDivision() const;
    PlayersListFilterRange xevpRange() const;
    PlayersListFilterRange quotationRange() const;
    const std::vector<PlayerRole>& roleList() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
