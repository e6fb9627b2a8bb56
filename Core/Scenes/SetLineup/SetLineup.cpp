/*
 * Builds the two screens through which line-up setting is entered: each function creates its view
 * model first and passes it to the controller's `make`. For a team's screen the model may fail to
 * be made; its error is then returned as it stands, and no controller is built around a missing
 * model.
 */
#include "Core/Scenes/SetLineup/SetLineup.hpp"

#include "Core/Scenes/SetLineup/Admin/SetLineupAdminController.hpp"
#include "Core/Scenes/SetLineup/Admin/SetLineupAdminViewModel.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupController.hpp"
#include "Core/Scenes/SetLineup/Editor/SetLineupViewModel.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeSetLineupAdminScreen() {
    return SetLineupAdminController::make(std::make_shared<SetLineupAdminViewModel>());
}

fnd::Result<std::shared_ptr<ui::ViewController>> makeSetLineupScreen(std::int64_t competitionId, std::int64_t teamId) {
    auto viewModel = SetLineupViewModel::make(competitionId, teamId, std::nullopt, false);
    if (viewModel.isFailure()) return fnd::Result<std::shared_ptr<ui::ViewController>>::failure(viewModel.error());
    return fnd::Result<std::shared_ptr<ui::ViewController>>::success(SetLineupController::make(viewModel.value()));
}

} // namespace drovo
