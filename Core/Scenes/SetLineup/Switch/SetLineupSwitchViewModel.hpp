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

#include "Core/Scenes/SetLineup/ChoosePlayer/SetLineupChoosePlayerViewModel.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchFormationCellViewModel.hpp"
#include "Core/Scenes/SetLineup/Switch/SetLineupSwitchPlayerViewModel.hpp"
#include "Core/Scenes/Shared/Players/SwitchType.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace rx {
struct Void;
}
namespace ui {}

namespace drovo {

class SetLineupFieldBenchDataModel;
class SetLineupSwitchAvailablePlayersState;
class SetLineupSwitchEngine;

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
                             rx::Observable<rx::Void> formationReload, std::shared_ptr<SetLineupFieldBenchDataModel> dataModel,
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

} // namespace drovo
