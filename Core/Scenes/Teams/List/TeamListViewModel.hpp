#pragma once
// The team list of the main tab bar: every stored team of the current league,
// the user's own first, narrowed to the current competition's teams and by a
// search on team or coach names. It reads only the store and makes no
// request: a pull-to-refresh, a change of the user's stored team and a change
// of league read the teams again; search and segment only filter the rows
// already read. A tapped row opens the team's detail.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Teams/List/TeamListCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

// Own team first, then the division text by code point, then the name
// without regard to case; rows these keys do not tell apart keep their order.
CORE_EXPORT void sortTeamListRows(std::vector<TeamListCellViewModel>& rows);
// The rows that a search (lower-cased, no accent folding) and the segment
// keep, sorted.
CORE_EXPORT std::vector<TeamListCellViewModel> filterTeamListRows(const std::vector<TeamListCellViewModel>& rows,
                                                                  const std::optional<std::string>& searchText,
                                                                  bool inCompetition,
                                                                  const std::vector<std::int64_t>& competitionTeams);

class CORE_EXPORT TeamListViewModelInput {
public:
    virtual ~TeamListViewModelInput() = default;
    virtual rx::BehaviorRelay<std::optional<std::string>> searchText() const = 0;
    virtual rx::BehaviorRelay<bool> inCompetition() const = 0;
    virtual rx::PublishRelay<std::int64_t> teamSelected() const = 0;
    virtual rx::PublishRelay<rx::Void> refreshData() const = 0;
};

class CORE_EXPORT TeamListViewModelOutput {
public:
    virtual ~TeamListViewModelOutput() = default;
    virtual rx::Observable<std::vector<TeamListCellViewModel>> teams() const = 0;
    // (shown, message): from the rows read, before any filter.
    virtual rx::BehaviorRelay<std::pair<bool, std::optional<std::string>>> emptyViewVisible() const = 0;
    // False at each list `teams` delivers.
    virtual rx::Driver<bool> isRefreshing() const = 0;
};

class CORE_EXPORT TeamListViewModel : public TeamListViewModelInput, public TeamListViewModelOutput {
public:
    // The source path of its log lines.
    static constexpr const char* logFile = "Core/ViewModel/TeamList/TeamListViewModel";

    TeamListViewModel();
    ~TeamListViewModel() override;
    TeamListViewModel(const TeamListViewModel&) = delete;
    TeamListViewModel& operator=(const TeamListViewModel&) = delete;

    rx::BehaviorRelay<std::optional<std::string>> searchText() const override;
    rx::BehaviorRelay<bool> inCompetition() const override;
    rx::PublishRelay<std::int64_t> teamSelected() const override;
    rx::PublishRelay<rx::Void> refreshData() const override;
    rx::Observable<std::vector<TeamListCellViewModel>> teams() const override;
    rx::BehaviorRelay<std::pair<bool, std::optional<std::string>>> emptyViewVisible() const override;
    rx::Driver<bool> isRefreshing() const override;

    // The list screen, whose stack receives the team detail (held weakly).
    std::weak_ptr<ui::ViewController> referenceController;

    // Pushes the stored team's detail; nothing when the team or the stack is gone.
    void openTeam(std::int64_t teamId);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
