#pragma once
// The model of the roster from which the line-up comparator picks one side.
#include <memory>

#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorViewModel.hpp"

namespace drovo {

// The chooser of one side: the roster once, the header half of the other
// side hidden; a player without a chance of playing is not taken.
class CORE_EXPORT DeployFormationComparatorChoosePlayerViewModel {
public:
    DeployFormationComparatorChoosePlayerViewModel(
        std::vector<FormationPlayer> players, bool isRight,
        std::weak_ptr<DeployFormationComparatorChoosePlayerViewModelDelegate> delegate);
    ~DeployFormationComparatorChoosePlayerViewModel();
    rx::Observable<bool> leftPlayerHidden() const;
    rx::Observable<std::vector<FormationPlayer>> players() const;
    rx::Observable<bool> rightPlayerHidden() const;
    rx::PublishRelay<FormationPlayer> selectedPlayer() const;
    std::shared_ptr<ui::ViewController> referenceController() const;
    void setReferenceController(const std::shared_ptr<ui::ViewController>& controller);

    struct Impl;

private:
    std::shared_ptr<Impl> impl_;
};

} // namespace drovo
