#pragma once
// How a filter view model meets the filter bar: what every filter view model
// offers under the same names and types (`PlayersFilterBarModel`, bound by the
// bar itself), and the typed pieces (sorting rows, role chips) bound by
// `bindModel`. Include it only from the .cpp of a layout and the bar's own:
// it pulls in the stream operators and the item bindings.
#include <cstdint>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Core/Model/Lineup/PlayerRole.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterRoleCell.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterSortingCell.hpp"
#include "Core/Scenes/Shared/PlayersFilter/MarketsPlayFreeAgentsFilterTeamCellViewModel.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterBar.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterRecords.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersFilterValues.hpp"
#include "Core/Scenes/Shared/PlayersFilter/PlayersListFilterRangeViewModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Driver.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/CollectionView.hpp"
#include "Platform/UI/ItemsBinding.hpp"
#include "Platform/UI/TableView.hpp"

namespace drovo {

struct PlayersFilterBarModel {
    using ButtonState = DefaultMarketsPlayFreeAgentsFilterButtonState;
    // Outputs.
    rx::Observable<ButtonState> sortButtonState;
    rx::Observable<ButtonState> filterButtonState;
    rx::Observable<bool> isSortingHidden;
    rx::Observable<bool> areFiltersHidden;
    rx::Driver<std::vector<MarketsPlayFreeAgentsFilterTeamCellViewModel>> teams;
    rx::Driver<std::vector<MarketsPlayFreeAgentsFilterTeamCellViewModel>> championships;
    rx::Driver<PlayersListFilterRangeViewModel> rangeFilterViewModel;
    // Inputs.
    rx::PublishRelay<rx::Void> sortButtonTapped;
    rx::PublishRelay<rx::Void> filterButtonTapped;
    rx::PublishRelay<rx::Void> resetFilters;
    rx::BehaviorRelay<std::optional<std::string>> searchedText;
    rx::BehaviorRelay<std::set<std::int64_t>> selectedTeamsId;
    rx::BehaviorRelay<std::set<std::int64_t>> selectedChampionshipsId;
    rx::PublishRelay<PlayersListFilterRange> selectedRange;
    rx::BehaviorRelay<std::int64_t> selectedAge;
};

namespace players_filter_bar_binding {

// The set with the member taken out when present, put in otherwise.
template <class T>
std::set<T> toggled(std::set<T> set, const T& member) {
    if (!set.erase(member)) set.insert(member);
    return set;
}

} // namespace players_filter_bar_binding

template <class ViewModel>
void PlayersFilterBar::bindModel(const ViewModel& viewModel) {
    bindShared({viewModel.sortButtonState().asObservable(), viewModel.filterButtonState().asObservable(),
                viewModel.isSortingHidden().asObservable(), viewModel.areFiltersHidden().asObservable(), viewModel.teams(),
                viewModel.championships(), viewModel.rangeFilterViewModel(), viewModel.sortButtonTapped(),
                viewModel.filterButtonTapped(), viewModel.resetFilters(), viewModel.searchedText(), viewModel.selectedTeamsId(),
                viewModel.selectedChampionshipsId(), viewModel.selectedRange(), viewModel.selectedAge()});
    auto& bag = disposeBag();
    // Each row sends its own criterion into the view model's relay.
    using SortingRow = typename decltype(viewModel.sortingCriteria())::Element::value_type;
    bag.insert(ui::reactive::items<MarketsPlayFreeAgentsFilterSortingCell, SortingRow>(
        viewModel.sortingCriteria().asObservable(), sortingTableView, MarketsPlayFreeAgentsFilterSortingCell::typeName,
        [](int, const SortingRow& row, MarketsPlayFreeAgentsFilterSortingCell& cell) { cell.configure(row); }));
    using RoleChip = typename decltype(viewModel.roles())::Element::value_type;
    bag.insert(ui::reactive::items<MarketsPlayFreeAgentsFilterRoleCell, RoleChip>(
        viewModel.roles().asObservable(), rolesFilterCollectionView, MarketsPlayFreeAgentsFilterRoleCell::typeName,
        [](int, const RoleChip& chip, MarketsPlayFreeAgentsFilterRoleCell& cell) { cell.configure(chip); }));
    auto roles = viewModel.selectedRoles();
    rolesFilterCollectionView->modelSelected<RoleChip>()
        .subscribe([roles](const RoleChip& chip) { roles.accept(players_filter_bar_binding::toggled(roles.value(), chip.role)); })
        .disposed(bag);
}

} // namespace drovo
