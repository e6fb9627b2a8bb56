#pragma once
// The switch editor of the line-up editor: which starter leaves (field slot),
// which bench player comes in (bench slot) and, for a formation-change
// switch, the formation the team then takes. It reads and writes the switch
// fields of the line-up data model and asks its delegate to open the player
// selection; the selection list's model is `SetLineupSwitchPlayerSelectionViewModel`.
// The switch engine is the real one unless a test passes another.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model/FormationPlayer.hpp"
#include "Core/Scenes/SetLineup/SetLineupChoosePlayerViewModel.hpp"
#include "Core/Scenes/Shared/Players/SwitchType.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Color.hpp"

namespace rx {
struct Void;
}
namespace ui {
class ViewController;
}

namespace drovo {

class SetLineupFieldBenchDataModel;
class SetLineupSwitchAvailablePlayersState;
class SetLineupSwitchEngine;

// A chosen player as the switch slot shows him.
struct CORE_EXPORT SetLineupSwitchPlayerViewModel {
    explicit SetLineupSwitchPlayerViewModel(const FormationPlayer& player);
    std::string playerImageURL;
    std::string playerName;
    std::string teamAbbreviation;
    ui::Color firstRoleContainerColor;
    std::string firstRoleDescription;
    bool isSecondRoleContainerHidden = true;
    ui::Color secondRoleContainerColor;
    std::string secondRoleDescription;
    bool isThirdRoleContainerHidden = true;
    ui::Color thirdRoleContainerColor;
    std::string thirdRoleDescription;
    bool operator==(const SetLineupSwitchPlayerViewModel&) const = default;
};

struct SetLineupSwitchSelectionViewState {
    enum class Kind { player, enabled, disabled };
    Kind kind = Kind::enabled;
    // Only for `player`.
    std::optional<SetLineupSwitchPlayerViewModel> player;
    std::int64_t playerId = 0;
    bool operator==(const SetLineupSwitchSelectionViewState&) const = default;
};

struct SetLineupSwitchFormationSelectionState {
    bool isHidden = true;
    // Ascending, for an offer.
    std::vector<std::string> formations;
    std::string selected;
    bool operator==(const SetLineupSwitchFormationSelectionState&) const = default;
};

// One formation of the switch strip: the chosen one filled ("primary", text
// "onPrimary", check shown), the others outlined ("outline"); the text dashed.
struct CORE_EXPORT SetLineupSwitchFormationCellViewModel {
    SetLineupSwitchFormationCellViewModel(std::string formation, bool isSelected);
    ui::Color containerColor;
    ui::Color borderColor;
    bool isCheckHidden = true;
    ui::Color textColor;
    std::string text;
    std::string formation;
    bool isSelected = false;
    bool operator==(const SetLineupSwitchFormationCellViewModel&) const = default;
};

enum class SetLineupSwitchSelectionType { field, bench };

class SetLineupSwitchViewModelNavigationDelegate {
public:
    virtual ~SetLineupSwitchViewModelNavigationDelegate() = default;
    virtual void showSwitchPlayerSelection(const SetLineupSwitchAvailablePlayersState& availablePlayers,
                                           SetLineupSwitchSelectionType selectionType, SwitchType switchType) = 0;
};

class CORE_EXPORT SetLineupSwitchViewModel {
public:
    SetLineupSwitchViewModel(rx::Observable<rx::Void> fieldReload, rx::Observable<rx::Void> benchReload,
                             rx::Observable<rx::Void> formationReload,
                             std::shared_ptr<SetLineupFieldBenchDataModel> dataModel,
                             std::weak_ptr<SetLineupSwitchViewModelNavigationDelegate> delegate, SwitchType type,
                             const SetLineupSwitchEngine* engine = nullptr);
    ~SetLineupSwitchViewModel();
    SetLineupSwitchViewModel(const SetLineupSwitchViewModel&) = delete;
    SetLineupSwitchViewModel& operator=(const SetLineupSwitchViewModel&) = delete;

    // ---- outputs (each replays its last value, on the main thread)
    rx::Driver<SetLineupSwitchSelectionViewState> benchPlayerSelectionState() const;
    rx::Driver<bool> isFormationSelectionHidden() const;
    rx::Driver<std::vector<SetLineupSwitchFormationCellViewModel>> formationSelectionDatasource() const;
    rx::Driver<SetLineupSwitchSelectionViewState> fieldPlayerSelectionState() const;
    // Observing it keeps `switchFormation` in step with the offer.
    rx::Driver<SetLineupSwitchFormationSelectionState> formationSelectionState() const;

    // ---- inputs
    rx::PublishRelay<rx::Void> addBenchPlayerTapped() const;
    rx::PublishRelay<rx::Void> addFieldPlayerTapped() const;
    rx::PublishRelay<rx::Void> infoButtonTapped() const;
    rx::PublishRelay<std::string> formationTapped() const;
    rx::PublishRelay<rx::Void> removeBenchPlayerTapped() const;
    rx::PublishRelay<rx::Void> removeFieldPlayerTapped() const;

    SwitchType type() const;
    const std::shared_ptr<SetLineupFieldBenchDataModel>& dataModel() const;

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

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
    std::shared_ptr<ui::ViewController> referenceController() const;
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
