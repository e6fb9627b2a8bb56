#pragma once
// The roster of the team whose line-up is being set: every player loaded
// with the line-up, in role order then by name; a tap opens the player's
// detail. It changes nothing in the line-up.
#include <cstdint>
#include <memory>
#include <vector>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "Core/Scenes/SetLineup/Roster/SetLineupRosterCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class ViewController;
} // namespace ui

namespace drovo {

class SetLineupRosterViewModelInput {
public:
    virtual ~SetLineupRosterViewModelInput() = default;
    virtual rx::PublishRelay<std::int64_t> playerTapped() const = 0;
};

class SetLineupRosterViewModelOutput {
public:
    virtual ~SetLineupRosterViewModelOutput() = default;
    // Built and sorted for each observer, on its thread.
    virtual rx::Observable<std::vector<SetLineupRosterCellViewModel>> players() const = 0;
};

class CORE_EXPORT SetLineupRosterViewModel : public SetLineupRosterViewModelInput, public SetLineupRosterViewModelOutput {
public:
    explicit SetLineupRosterViewModel(std::vector<FormationPlayer> players);
    ~SetLineupRosterViewModel() override;

    rx::PublishRelay<std::int64_t> playerTapped() const override;
    rx::Observable<std::vector<SetLineupRosterCellViewModel>> players() const override;
    std::vector<SetLineupRosterCellViewModel> rows() const;

    std::shared_ptr<ui::ViewController> referenceController() const;
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
