/*
 * Declares the model behind the team list: the screen pushes events into the relays under Inputs
 * and reads rows, empty state and divisions back. The selected division comes from outside as a
 * relay, so the model holds no division choice of its own making. Everything else sits behind
 * `state_`.
 */
#pragma once
// The model of the rosters' list of teams.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Markets/Play/Roster/Lists/MarketsPlayRosterTeamsList.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterDIContainer.hpp"
#include "Core/Scenes/Shared/Markets/MarketsPlayEmptyViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace drovo {

class CORE_EXPORT MarketsPlayRosterTeamsListViewModel {
public:
    using Cells = std::vector<MarketsPlayRosterTeamsListCellViewModel>;
    // Nothing runs until `refreshData` emits.
    MarketsPlayRosterTeamsListViewModel(rx::BehaviorRelay<std::string> selectedDivision,
                                        MarketsPlayRosterTeamsListUseCases useCases);
    ~MarketsPlayRosterTeamsListViewModel();
    // Not copyable: a copy would share the same `state_`, and two models would then answer to one
    // set of relays.
    MarketsPlayRosterTeamsListViewModel(const MarketsPlayRosterTeamsListViewModel&) = delete;
    MarketsPlayRosterTeamsListViewModel& operator=(const MarketsPlayRosterTeamsListViewModel&) = delete;

    // Inputs.
    rx::PublishRelay<rx::Void>& importRoster() const;
    rx::PublishRelay<rx::Void>& refreshData() const;
    rx::PublishRelay<std::int64_t>& selectedTeamId() const;

    // Outputs (main thread, latest value replayed).
    rx::Observable<Cells> dataSource() const;
    // A plain reference, not a stream: a reader is not told of a change.
    const std::vector<std::string>& divisions() const;
    rx::Observable<MarketsPlayEmptyViewModel> emptyViewModel() const;
    bool showDivisionSelector() const;

    // Dependencies.
    rx::BehaviorRelay<std::string>& selectedDivision() const;

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
