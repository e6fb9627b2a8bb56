#pragma once
// The formation sheet's model and its rows.
#include <memory>
#include <string>
#include <vector>

#include "Core/Model/Lineup/FormationPlayer.hpp"
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupAvailabilityGroups.hpp"
#include "Core/Scenes/SetLineup/ChooseFormation/SetLineupChooseFormationCellViewModel.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

// The formation sheet's model: the league's formations (the current one
// marked) and, in classic leagues, the candidates' availability by role. A
// pick closes the sheet; the editor applies it.
class CORE_EXPORT SetLineupChooseFormationViewModel {
public:
    SetLineupChooseFormationViewModel(const std::vector<FormationPlayer>& players, const std::string& currentFormation);
    ~SetLineupChooseFormationViewModel();
    rx::PublishRelay<std::string> formationSelected() const;
    rx::Observable<std::vector<SetLineupChooseFormationCellViewModel>> formations() const;
    rx::Observable<std::vector<SetLineupAvailabilityRow>> playersAvailability() const;
    rx::Observable<bool> isAvailabilityHidden() const;
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
