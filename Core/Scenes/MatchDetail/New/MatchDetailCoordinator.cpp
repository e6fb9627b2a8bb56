/*
 * Turns each route of the match scene into a transition, building the target screen on the way.
 * Screens and use cases that need the scene's repositories come from the container, while simple
 * ones are created on the spot. A route that lacks the data its screen needs becomes an empty
 * transition, so nothing opens. The simulator and the selection menu also return an empty
 * transition, because they are started directly from the root controller.
 */
#include "Core/Scenes/MatchDetail/New/MatchDetailCoordinator.hpp"

#include "Core/Helper/Text/LocalizedString.hpp"
#include "Core/Persistence/RealmManager.hpp"
#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/MatchDetail/MatchDetailTabBarController.hpp"
#include "Core/Scenes/MatchDetail/New/MatchDetailDIContainer.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Legend/MatchDetailLegendController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Penalties/MatchDetailPenaltiesController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Penalties/MatchDetailPenaltiesGetSectionsUseCase.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/ProbablePromo/MatchDetailProbablePromoPopupController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Selection/MatchDetailSelectionMenuController.hpp"
#include "Core/Scenes/MatchDetail/New/Screens/Share/MatchDetailShareController.hpp"
#include "Core/Scenes/MatchDetail/New/UseCases/MatchDetailShareFilterSectionsUseCase.hpp"
#include "Core/Scenes/Players/Players.hpp"
#include "Core/Scenes/Shared/Live/MatchDetailStaticModel.hpp"
#include "Core/Scenes/Shared/Projections/ProjectionsInfoResult.hpp"
#include "Core/Scenes/Simulator/Simulator.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/AlertController.hpp"
#include "Platform/UI/Application.hpp"

namespace drovo {

MatchDetailCoordinator::MatchDetailCoordinator(const std::shared_ptr<ui::ViewController>& rootViewController,
                                               std::shared_ptr<MatchDetailDIContainer> container)
    : ui::OpenersStackCoordinator<MatchDetailRoute>(rootViewController), diContainer(std::move(container)) {}

MatchDetailCoordinator::~MatchDetailCoordinator() = default;

namespace {

// Proceeding opens the app's page in the system settings, where notifications can be allowed; if
// the settings address does not parse, the button just closes the alert.
std::shared_ptr<ui::AlertController> notificationsAlert() {
    auto alert = std::make_shared<ui::AlertController>(
        localizedString("general.warning"), localizedString("match_detail_opponent_notifications_authorization_warning"),
        ui::AlertController::Style::alert);
    alert->addAction(localizedString("general.proceed"), ui::AlertAction::Style::defaultStyle, [](ui::AlertAction&) {
        if (auto url = fnd::URL::fromString(ui::Application::openSettingsURLString)) ui::Application::shared().open(*url);
    });
    alert->addAction(localizedString("close"), ui::AlertAction::Style::cancel);
    return alert;
}

} // namespace

ui::Transition MatchDetailCoordinator::prepareTransition(MatchDetailRoute route) {
    using Kind = MatchDetailRoute::Kind;
    if (!diContainer) return ui::Transition::none();
    switch (route.kind) {
    case Kind::main:
        // Each `main` route builds a new tab bar, even for a match that is already open.
        return ui::Transition::push(diContainer->makeMatchDetailTabBarController(
            route.matchIdentifier.matchPK, route.matchIdentifier.battleRoyaleTeamId, route.isLive, strongRouter()));
    case Kind::matchSelection:
        // The sheet needs both the model of the current match and the relay for its actions; with
        // either missing it does not open.
        if (!route.staticModel || !route.actionsRelay) return ui::Transition::none();
        return ui::Transition::present(
            diContainer->makeMatchSelectionController(route.staticModel, *route.actionsRelay, weakRouter()));
    case Kind::simulator: {
        // The root is referred to weakly, so it may be gone by now and is checked with the route's
        // data before both optional values are dereferenced.
        auto root = rootViewController();
        if (!root || !route.staticModel || !route.response) return ui::Transition::none();
        startMatchDetailSimulator(root, diContainer->makeSimulatorDIContainer(), *route.staticModel, *route.response);
        return ui::Transition::none();
    }
    case Kind::showSelectionMenu: {
        if (!route.selectionMenu) return ui::Transition::none();
        // The walk ends at the topmost presented controller. With the selection sheet open over
        // the root, the menu is presented from the sheet, since a controller that already presents
        // something cannot present a second one.
        auto presenter = rootViewController();
        if (!presenter) return ui::Transition::none();
        while (presenter->presentedViewController()) presenter = presenter->presentedViewController();
        MatchDetailSelectionMenuController::present(presenter, route.selectionMenu);
        return ui::Transition::none();
    }
    case Kind::legend: return ui::Transition::present(std::make_shared<MatchDetailLegendController>(route.isLive));
    case Kind::playerDetail: {
        auto realm = RealmManager::shared().realm();
        if (!realm) return ui::Transition::none();
        // The screen is built from a frozen copy, which later writes to the database do not
        // change. No database, no record or no copy means no push.
        auto stored = realm->object<RLM_Calciatori>(odb::PropertyValue(route.playerId));
        auto frozen = stored ? stored->frozenCopy() : nullptr;
        if (!frozen) return ui::Transition::none();
        return ui::Transition::push(makePlayerDetailScreen(*frozen));
    }
    case Kind::penaltiesDetail: {
        if (!route.staticModel) return ui::Transition::none();
        // The same use case computes the first sections here and is then passed on to the view
        // model.
        auto useCase = diContainer->makePenaltiesSectionsUseCase();
        // Computed once, now: later polls do not reach the screen.
        auto sections = useCase->execute(*route.staticModel);
        auto viewModel =
            std::make_shared<MatchDetailPenaltiesViewModel>(MatchDetailPenaltiesUseCases{useCase}, std::move(sections));
        return ui::Transition::present(std::make_shared<MatchDetailPenaltiesController>(viewModel));
    }
    case Kind::share: {
        auto filter = std::make_shared<MatchDetailShareFilterSectionsUseCase>();
        // Missing sections are replaced by an empty set, so the share screen opens even then.
        // `isField` goes to both the filter and the view model, which keeps the two on the same
        // tab's content.
        auto sections = filter->execute(route.sections ? *route.sections : MatchDetailSharedSections{}, route.isField);
        auto viewModel = std::make_shared<MatchDetailShareViewModel>(route.isField, filter, std::move(sections));
        return ui::Transition::present(std::make_shared<MatchDetailShareController>(viewModel));
    }
    case Kind::notificationsAlert: return ui::Transition::present(notificationsAlert());
    case Kind::probablePromo: return ui::Transition::present(std::make_shared<MatchDetailProbablePromoPopupController>());
    // `back` removes a pushed screen, such as the player detail; `dismiss` closes a presented one,
    // such as the legend.
    case Kind::back: return ui::Transition::pop();
    case Kind::dismiss: return ui::Transition::dismiss();
    }
    // Reached for a kind that no case above names.
    return ui::Transition::none();
}

} // namespace drovo
