#include "Core/Scenes/SetLineup/SetLineupScreens.hpp"

#include "Core/Scenes/SetLineup/DFSuggestFormationViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupBenchInfoViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupChoosePlayerViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupSaveOptionsViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupSwitchViewModel.hpp"
#include "Core/Scenes/SetLineup/SetLineupViewModel.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/UI/Image.hpp"

namespace drovo {







SetLineupSwitchPlayerSelectionController::SetLineupSwitchPlayerSelectionController(
    std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel> viewModel)
    : BaseViewController(ClassName("SetLineupSwitchPlayerSelectionController")), viewModel_(std::move(viewModel)) {}

std::shared_ptr<SetLineupSwitchPlayerSelectionController> SetLineupSwitchPlayerSelectionController::make(
    std::shared_ptr<SetLineupSwitchPlayerSelectionViewModel> viewModel) {
    std::shared_ptr<SetLineupSwitchPlayerSelectionController> screen(new SetLineupSwitchPlayerSelectionController(viewModel));
    if (viewModel) viewModel->setReferenceController(screen);
    return screen;
}

SetLineupSwitchPlayerSelectionController::~SetLineupSwitchPlayerSelectionController() = default;

DFSuggestedFormationController::DFSuggestedFormationController(std::shared_ptr<DFSuggestFormationViewModel> viewModel)
    : BaseViewController(ClassName("DFSuggestedFormationController")), viewModel_(std::move(viewModel)) {}

std::shared_ptr<DFSuggestedFormationController> DFSuggestedFormationController::make(
    std::shared_ptr<DFSuggestFormationViewModel> viewModel) {
    std::shared_ptr<DFSuggestedFormationController> screen(new DFSuggestedFormationController(viewModel));
    if (viewModel) viewModel->referenceController = screen;
    return screen;
}

DFSuggestedFormationController::~DFSuggestedFormationController() = default;



SetLineupBenchInfoController::SetLineupBenchInfoController(std::shared_ptr<SetLineupBenchInfoViewModel> viewModel)
    : BaseViewController(ClassName("SetLineupBenchInfoController")), viewModel_(std::move(viewModel)) {}

SetLineupBenchInfoController::~SetLineupBenchInfoController() = default;

} // namespace drovo
