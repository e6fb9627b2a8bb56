/*
 * Builds the team screens for callers that see only ui::ViewController, so the concrete
 * controllers and view models stay behind these functions. Most pair a new view model with its
 * controller and return it unpresented. startCreateTeam differs: it returns nothing and starts a
 * flow from the given root.
 */
#include "Core/Scenes/Teams/Teams.hpp"

#include "Core/Scenes/Teams/Create/CreateTeamCoordinator.hpp"
#include "Core/Scenes/Teams/Credits/CreditsController.hpp"
#include "Core/Scenes/Teams/Credits/CreditsViewModel.hpp"
#include "Core/Scenes/Teams/Edit/EditMyTeamController.hpp"
#include "Core/Scenes/Teams/Edit/EditMyTeamViewModel.hpp"
#include "Core/Scenes/Teams/List/TeamListController.hpp"
#include "Core/Scenes/Teams/Logo/LogoEditorController.hpp"
#include "Core/Scenes/Teams/Logo/LogoEditorViewModel.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtController.hpp"
#include "Core/Scenes/Teams/Shirt/EditTeamShirtViewModel.hpp"
#include "Core/Scenes/Teams/Shirt/SponsorWarningController.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeTeamListScreen() { return std::make_shared<TeamListController>(); }

// Uses the logo editor with the league service type, starting from the given composition.
std::shared_ptr<ui::ViewController> makeLeagueLogoEditorScreen(const RLM_Fantasquadre_Meta& composition) {
    return std::make_shared<LogoEditorController>(
        std::make_shared<LogoEditorViewModel>(LogoModel(composition), EditLogoService::ServiceType::league));
}

std::shared_ptr<ui::ViewController> makeCreditsScreen() {
    return std::make_shared<CreditsController>(std::make_shared<CreditsViewModel>(TeamListCreditsService()));
}

std::shared_ptr<ui::ViewController> makeEditTeamShirtScreen(std::shared_ptr<RLM_Fantasquadre> team) {
    return std::make_shared<EditTeamShirtController>(std::make_shared<EditTeamShirtViewModel>(std::move(team)));
}

std::shared_ptr<ui::ViewController> makeSponsorWarningScreen(std::shared_ptr<RLM_Fantasquadre> team,
                                                             std::weak_ptr<WarningControllerDelegate> delegate) {
    // Both fields are set before the screen is returned, since the notice reads team as soon as
    // its view loads.
    auto warning = std::make_shared<SponsorWarningController>();
    warning->team = std::move(team);
    warning->delegate = std::move(delegate);
    return warning;
}

std::shared_ptr<ui::ViewController> makeEditMyTeamScreen(std::shared_ptr<RLM_Fantasquadre> team) {
    auto viewModel = EditMyTeamViewModel::make(std::move(team));
    // The only screen here that can be null: without a view model there is nothing to edit, so
    // callers must check the result.
    if (!viewModel) return nullptr;
    return EditMyTeamController::make(viewModel);
}

void startCreateTeam(const std::shared_ptr<ui::ViewController>& root, bool completing) {
    auto coordinator = std::make_shared<CreateTeamCoordinator>(root);
    // Set before trigger, so that the main route already starts with the flow marked as not modal.
    coordinator->isModal = false;
    coordinator->trigger(CreateTeamRoute::main(completing));
}

} // namespace drovo
