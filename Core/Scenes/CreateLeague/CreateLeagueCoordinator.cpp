#include "Core/Scenes/CreateLeague/CreateLeagueCoordinator.hpp"

#include "Core/Scenes/CreateLeague/MapSelectionController.hpp"
#include "Core/Scenes/CreateLeague/MapSelectionViewModel.hpp"
#include "Core/Scenes/CreateLeague/PlacesService.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

void LeagueCreationPlaceholderController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 844});
    root->setBackgroundColor(ui::Color::white());
    auto title = std::make_shared<ui::Label>(ui::Rect{16, 120, 358, 44});
    title->accessibilityIdentifier = "LeagueCreation.screen";
    title->setText(name);
    root->addSubview(title);
    setView(root);
}

CreateLeagueCoordinator::CreateLeagueCoordinator(std::shared_ptr<ui::ViewController> root,
                                                 std::optional<CreateLeagueRoute> initialRoute)
    : ui::Coordinator<CreateLeagueRoute>(std::move(root), std::move(initialRoute)) {}

ui::Transition CreateLeagueCoordinator::prepareTransition(CreateLeagueRoute route) {
    switch (route.kind) {
    case CreateLeagueRoute::Kind::leagueData:
        return ui::Transition::push(std::make_shared<LeagueCreationPlaceholderController>("CreateLeague"));
    case CreateLeagueRoute::Kind::openLeagueData:
        return ui::Transition::push(std::make_shared<LeagueCreationPlaceholderController>("CreateOpenLeague"));
    case CreateLeagueRoute::Kind::mapSelection: {
        auto model = std::make_shared<MapSelectionViewModel>(std::move(route.currentPlace),
                                                             std::move(route.placeObserver),
                                                             std::make_shared<PlacesService>(), strongRouter());
        return ui::Transition::present(std::make_shared<MapSelectionController>(model));
    }
    case CreateLeagueRoute::Kind::dismiss: return ui::Transition::dismiss();
    }
    return ui::Transition::none();
}

LeaguesShowcaseCoordinator::LeaguesShowcaseCoordinator(std::shared_ptr<ui::ViewController> root,
                                                       std::optional<LeaguesShowcaseRoute> initialRoute)
    : ui::Coordinator<LeaguesShowcaseRoute>(std::move(root), std::move(initialRoute)) {}

ui::Transition LeaguesShowcaseCoordinator::prepareTransition(LeaguesShowcaseRoute route) {
    (void)route;
    return ui::Transition::push(std::make_shared<LeagueCreationPlaceholderController>("LeaguesShowcase"));
}

} // namespace drovo

namespace drovo {

void PassphraseController::loadView() {
    auto root = std::make_shared<ui::View>(ui::Rect{0, 0, 390, 600});
    root->accessibilityIdentifier = "Passphrase.screen";
    root->setBackgroundColor(ui::Color::white());
    setView(root);
}

} // namespace drovo
