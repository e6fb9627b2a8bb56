#pragma once
// The roster page of a team's detail: the stored players the team owns,
// ordered by role in the league's role system, one row each with the current
// quotation, the value scaled to the league budget and the price paid. Live:
// any write to the stored players rebuilds the rows. Another team's roster is
// hidden when the league's options hide rosters. A chosen row opens the
// player's card.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Core/Scenes/Shared/Players/TeamRosterCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class RLM_Calciatori;
class RLM_Fantasquadre;

using TeamRosterEmptyState = std::pair<bool, std::optional<std::string>>;

class CORE_EXPORT TeamRosterViewModelInput {
public:
    virtual ~TeamRosterViewModelInput() = default;
    virtual rx::PublishRelay<std::int64_t> selectedPlayer() const = 0;
};

class CORE_EXPORT TeamRosterViewModelOutput {
public:
    virtual ~TeamRosterViewModelOutput() = default;
    virtual rx::Observable<std::vector<TeamRosterCellViewModel>> players() const = 0;
    virtual rx::Observable<bool> visible() const = 0;
    virtual rx::BehaviorRelay<TeamRosterEmptyState> emptyViewVisible() const = 0;
};

class CORE_EXPORT TeamRosterViewModel : public TeamRosterViewModelInput, public TeamRosterViewModelOutput {
public:
    explicit TeamRosterViewModel(std::int64_t teamId);
    ~TeamRosterViewModel() override;
    TeamRosterViewModel(const TeamRosterViewModel&) = delete;
    TeamRosterViewModel& operator=(const TeamRosterViewModel&) = delete;

    rx::PublishRelay<std::int64_t> selectedPlayer() const override;
    rx::Observable<std::vector<TeamRosterCellViewModel>> players() const override;
    rx::Observable<bool> visible() const override;
    rx::BehaviorRelay<TeamRosterEmptyState> emptyViewVisible() const override;

    // The roster page, whose stack receives the player's card (held weakly).
    std::weak_ptr<ui::ViewController> referenceController;

    // The team's stored players (none without a team), by role.
    static std::vector<TeamRosterCellViewModel> rows(bool isVisible, const RLM_Fantasquadre* team);
    // Stable: players the rule does not tell apart keep their order; those
    // without an ordering role go last.
    static std::vector<std::shared_ptr<RLM_Calciatori>> sortedByRole(std::vector<std::shared_ptr<RLM_Calciatori>> players,
                                                                     bool velandra);
    static TeamRosterEmptyState emptyState(const std::vector<TeamRosterCellViewModel>& rows, bool isVisible);
    void openPlayerDetail(std::int64_t playerId);

private:
    struct State;
    std::shared_ptr<State> state_;
};

} // namespace drovo
