/*
 * Creates the suggested-formations screen and links it with its view model: the controller shares
 * ownership of the model, and `make` then gives the model the screen as its `referenceController`.
 */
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

DFSuggestedFormationController::DFSuggestedFormationController(std::shared_ptr<DFSuggestFormationViewModel> viewModel)
    : BaseViewController(ClassName("DFSuggestedFormationController")), viewModel_(std::move(viewModel)) {}

std::shared_ptr<DFSuggestedFormationController> DFSuggestedFormationController::make(
    std::shared_ptr<DFSuggestFormationViewModel> viewModel) {
    // Uses `new` because the constructor is private to the class. A null model is accepted and
    // simply gets no link back.
    std::shared_ptr<DFSuggestedFormationController> screen(new DFSuggestedFormationController(viewModel));
    if (viewModel) viewModel->referenceController = screen;
    return screen;
}

DFSuggestedFormationController::~DFSuggestedFormationController() = default;

} // namespace drovo
