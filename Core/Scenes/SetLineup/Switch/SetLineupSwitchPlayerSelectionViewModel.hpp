#pragma once
// The list from which the switch editor's slot takes its player: who may
// come in, why none may, and the pick.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchViewModel.hpp"

namespace drovo {

// The list the switch slot's player is picked from.
class SetLineupSwitchPlayerSelectionViewModelInput {
public:
    virtual ~SetLineupSwitchPlayerSelectionViewModelInput() = default;
    virtual const std::vector<std::int64_t>& allowedPlayersId() const = 0;
    virtual rx::PublishRelay<FormationPlayer> playerSelected() const = 0;
};

class SetLineupSwitchPlayerSelectionViewModelOutput {
public:
    virtual ~SetLineupSwitchPlayerSelectionViewModelOutput() = default;
    virtual rx::Driver<std::vector<SetLineupChoosePlayerCellPtr>> dataSource() const = 0;
    virtual const std::optional<std::string>& emptyReason() const = 0;
    virtual rx::Driver<bool> isEmptyViewHidden() const = 0;
    virtual rx::Driver<bool> isVelandraHeaderHidden() const = 0;
};

class CORE_EXPORT SetLineupSwitchPlayerSelectionViewModel : public SetLineupSwitchPlayerSelectionViewModelInput,
                                                            public SetLineupSwitchPlayerSelectionViewModelOutput {
public:
    using SelectionType = SetLineupSwitchSelectionType;

    SetLineupSwitchPlayerSelectionViewModel(std::shared_ptr<SetLineupFieldBenchDataModel> dataModel,
                                            const SetLineupSwitchAvailablePlayersState& availablePlayers,
                                            SelectionType selectionType, SwitchType switchType, bool isAdmin);
    ~SetLineupSwitchPlayerSelectionViewModel() override;

    const std::vector<std::int64_t>& allowedPlayersId() const override;
    rx::PublishRelay<FormationPlayer> playerSelected() const override;
    rx::Driver<std::vector<SetLineupChoosePlayerCellPtr>> dataSource() const override;
    const std::optional<std::string>& emptyReason() const override;
    rx::Driver<bool> isEmptyViewHidden() const override;
    rx::Driver<bool> isVelandraHeaderHidden() const override;

    // The roles the leaving starter's slot takes (header of a Velandra standard switch).
    const std::vector<PlayerRole>& allowedRoles() const;
    bool isAdmin() const;
    // The list's title: the starter who leaves, or the bench player who comes in.
    std::string title() const;
    std::shared_ptr<ui::ViewController> referenceController() const;
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
