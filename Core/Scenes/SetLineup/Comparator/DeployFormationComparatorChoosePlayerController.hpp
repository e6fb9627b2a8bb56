#pragma once
// The roster from which the line-up comparator picks the player of one side.
#include <memory>

#include "Core/Scenes/SetLineup/Comparator/DeployFormationComparatorController.hpp"

namespace drovo {

// The roster to pick one side from: title "Scegli Giocatore" over
// "Comparatore", a close button, the header half of the side being chosen.
class CORE_EXPORT DeployFormationComparatorChoosePlayerController : public BaseViewController {
public:
    static constexpr const char* typeName = "DeployFormationComparatorChoosePlayerController";
    static std::shared_ptr<DeployFormationComparatorChoosePlayerController> make(
        std::shared_ptr<DeployFormationComparatorChoosePlayerViewModel> viewModel);
    ~DeployFormationComparatorChoosePlayerController() override;
    const std::shared_ptr<DeployFormationComparatorChoosePlayerViewModel>& viewModel() const { return viewModel_; }
    void loadView() override;
    void viewDidLoad() override;
    void bindOutputs() override;

    std::shared_ptr<ui::View> tableHeaderView;
    std::weak_ptr<ui::TableView> tableView;
    std::weak_ptr<ui::View> tableViewHeaderFirstPlayerView, tableViewHeaderSecondPlayerView;

private:
    explicit DeployFormationComparatorChoosePlayerController(
        std::shared_ptr<DeployFormationComparatorChoosePlayerViewModel> viewModel);
    struct Wiring;
    std::shared_ptr<DeployFormationComparatorChoosePlayerViewModel> viewModel_;
    std::shared_ptr<Wiring> wiring_;
};

} // namespace drovo
