/*
 * Shows the current league's name on a plain white screen, which the coordinator pushes for its
 * route; with no current league the title stays empty.
 */
#include "Core/Scenes/Teams/CreateTeamCoordinator.hpp"

#include "Core/Persistence/RLM_Drovo.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

void CreateTeamController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    auto title = std::make_shared<ui::Label>(ui::Rect{16, 120, 358, 44});
    title->accessibilityIdentifier = "CreateTeam.league";
    auto league = RLM_Drovo::current();
    title->setText(league ? league->nome() : std::string());
    root->addSubview(title);
    setView(root);
}

CreateTeamCoordinator::CreateTeamCoordinator(std::shared_ptr<ui::ViewController> root,
                                             std::optional<CreateTeamRoute> initialRoute)
    : ui::Coordinator<CreateTeamRoute>(std::move(root), std::move(initialRoute)) {}

// The route has a single kind, and its `modal` flag is not read here, so a modal route is pushed
// like the other. Each call builds a new controller.
ui::Transition CreateTeamCoordinator::prepareTransition(CreateTeamRoute route) {
    (void)route;
    return ui::Transition::push(std::make_shared<CreateTeamController>());
}

} // namespace drovo
