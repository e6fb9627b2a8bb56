/*
 * Turns each creation route into a transition, building a screen's view model and controller
 * together. The form and picker models receive the strong router, through which they can ask for
 * further routes. Creation enters through startCreateLeague, and the set-up route leaves this
 * coordinator for another one on the same stack.
 */
#include "Core/Scenes/CreateLeague/CreateLeagueCoordinator.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Scenes/CreateLeague/CreateLeague.hpp"
#include "Core/Scenes/CreateLeague/CreateLeagueService.hpp"
#include "Core/Scenes/CreateLeague/Form/CreateLeagueFormController.hpp"
#include "Core/Scenes/CreateLeague/Form/CreateLeagueFormViewModel.hpp"
#include "Core/Scenes/CreateLeague/Form/CreateOpenLeagueFormController.hpp"
#include "Core/Scenes/CreateLeague/Form/CreateOpenLeagueFormViewModel.hpp"
#include "Core/Scenes/CreateLeague/Map/MapSelectionController.hpp"
#include "Core/Scenes/CreateLeague/Map/MapSelectionViewModel.hpp"
#include "Core/Scenes/CreateLeague/Map/PlacesService.hpp"
#include "Core/Scenes/CreateLeague/Setup/SetupLeagueCoordinator.hpp"
#include "Core/ViewControllers/ViewControllerHelpers.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Label.hpp"

namespace drovo {

CreateLeagueCoordinator::CreateLeagueCoordinator(std::shared_ptr<ui::ViewController> root,
                                                 std::optional<CreateLeagueRoute> initialRoute)
    : ui::OpenersStackCoordinator<CreateLeagueRoute>(root, std::move(initialRoute)) {}

// The route is taken by value, so its data, place and observer can be moved into the models.
ui::Transition CreateLeagueCoordinator::prepareTransition(CreateLeagueRoute route) {
    switch (route.kind) {
    case CreateLeagueRoute::Kind::leagueData: {
        // Both kinds of league share this form: no data means a private one, and the open-league
        // facts arrive here in the route.
        auto model = std::make_shared<CreateLeagueFormViewModel>(strongRouter(), CreateLeagueService{}, std::move(route.data));
        return ui::Transition::push(std::make_shared<CreateLeagueFormController>(model));
    }
    case CreateLeagueRoute::Kind::mapSelection: {
        auto model = std::make_shared<MapSelectionViewModel>(std::move(route.currentPlace), std::move(route.placeObserver),
                                                             std::make_shared<PlacesService>(), strongRouter());
        return ui::Transition::present(std::make_shared<MapSelectionController>(model));
    }
    case CreateLeagueRoute::Kind::errorAlert: {
        auto alert = std::make_shared<ui::AlertController>(route.title, route.message, ui::AlertController::Style::alert);
        alert->addAction(localizedString("cancel"), ui::AlertAction::Style::cancel);
        return ui::Transition::present(alert);
    }
    case CreateLeagueRoute::Kind::openLeagueData: {
        auto model = std::make_shared<CreateOpenLeagueFormViewModel>(strongRouter());
        return ui::Transition::push(std::make_shared<CreateOpenLeagueFormController>(model));
    }
    case CreateLeagueRoute::Kind::setup: {
        // An error alert still open (a creation told as timed out, then found
        // made on the server) says nothing true any more: it closes first.
        std::weak_ptr<ui::ViewController> root = rootViewController();
        // The set-up starts in the completion, after the alert has gone, so its screens do not
        // compete with a closing one. The root is held weakly: if it is released meanwhile,
        // nothing starts.
        closeShownAlert(rootViewController(), [root] {
            auto stack = root.lock();
            if (!stack) return;
            auto setup = std::make_shared<SetupLeagueCoordinator>(stack);
            setup->trigger(SetupLeagueRoute::main);
        });
        // The set-up coordinator moves the stack itself, so this one has no transition to perform.
        return ui::Transition::none();
    }
    case CreateLeagueRoute::Kind::dismiss: return ui::Transition::dismiss();
    }
    // Reached only by a kind outside the enumerators, since each case above returns.
    return ui::Transition::none();
}

// No variable keeps the coordinator: after this statement it lives on only through strong
// references taken while the route was handled. True opens the open-league facts first, false the
// private form.
void startCreateLeague(const std::shared_ptr<ui::ViewController>& root, bool isPublic) {
    std::make_shared<CreateLeagueCoordinator>(root)->trigger(isPublic ? CreateLeagueRoute::openLeagueData()
                                                                      : CreateLeagueRoute::leagueData());
}

std::shared_ptr<ui::ViewController> makePassphraseScreen() { return std::make_shared<PassphraseController>(); }

} // namespace drovo
