/*
 * Turns showcase routes into transitions and wires each screen to its view model, router and
 * service as it is opened. The route factories attach the data a screen needs, and
 * prepareTransition checks for that data before using it, so an incomplete route does nothing. The
 * list route also reads and writes a user default that decides whether the tutorial appears. Team
 * creation is carried out directly instead of through a returned transition, because its two steps
 * must run in order.
 */
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseCoordinator.hpp"

#include "Core/Network/Services/League/EnterOpenLeagueService.hpp"
#include "Core/Scenes/CreateLeague/CreateLeague.hpp"
#include "Core/Scenes/CreateLeague/Map/PlacesService.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeagueShowcaseTutorialController.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailController.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseDetailViewModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterController.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterDataSource.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseFilterViewModel.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListController.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListService.hpp"
#include "Core/Scenes/CreateLeague/Showcase/LeaguesShowcaseListViewModel.hpp"
#include "Core/Scenes/Teams/Teams.hpp"
#include "Core/View/Components/Navigation/ModalNavigationController.hpp"
#include "Platform/Foundation/UserDefaults.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo {

LeaguesShowcaseRoute LeaguesShowcaseRoute::filter(LeaguesShowcaseFilterDataModel model,
                                                  const rx::BehaviorRelay<LeaguesShowcaseFilterDataModel>& relay) {
    auto route = of(Kind::filter);
    route.filterModel = std::move(model);
    // Held by pointer so that a route of another kind can leave it null, which prepareTransition
    // tests for.
    route.relay = std::make_shared<const rx::BehaviorRelay<LeaguesShowcaseFilterDataModel>>(relay);
    return route;
}

LeaguesShowcaseRoute LeaguesShowcaseRoute::detail(LeaguesShowcaseModel model) {
    auto route = of(Kind::detail);
    route.model = std::move(model);
    return route;
}

LeaguesShowcaseCoordinator::LeaguesShowcaseCoordinator(std::shared_ptr<ui::ViewController> root,
                                                       std::optional<LeaguesShowcaseRoute> initialRoute)
    : ui::OpenersStackCoordinator<LeaguesShowcaseRoute>(root, std::move(initialRoute)) {}

ui::Transition LeaguesShowcaseCoordinator::prepareTransition(LeaguesShowcaseRoute route) {
    using Kind = LeaguesShowcaseRoute::Kind;
    switch (route.kind) {
    case Kind::list: {
        auto service =
            std::make_shared<LeaguesShowcaseListService>(LeaguesShowcaseListService::listEndpoint, http::HTTPMethod::post);
        auto model = std::make_shared<LeaguesShowcaseListViewModel>(strongRouter(), service);
        auto screen = std::make_shared<LeaguesShowcaseListController>(model);
        auto& defaults = fnd::UserDefaults::standard();
        // A default that was never written counts as not shown, so a first visit goes on to the
        // tutorial.
        if (defaults.boolValue(tutorialShownKey).value_or(false)) return ui::Transition::push(screen);
        // Marked before it shows: an interrupted first showing is not repeated.
        defaults.set(tutorialShownKey, fnd::Value(true));
        // The push is listed before the tutorial, which is meant to lie over the list.
        return ui::Transition::multiple(
            {ui::Transition::push(screen), ui::Transition::present(std::make_shared<LeagueShowcaseTutorialController>())});
    }
    case Kind::filter: {
        // A route made without the filter factory can lack the filter or the relay; both are
        // dereferenced below, so it ends here.
        if (!route.filterModel || !route.relay) return ui::Transition::none();
        auto dataSource = std::make_shared<LeaguesShowcaseFilterDataSource>(*route.filterModel);
        auto places = std::make_shared<PlacesService>();
        // Set before the view model gets the service, so the searches it starts are already POST
        // requests by term.
        places->searchType = PlacesService::SearchType::term;
        places->httpMethod = http::HTTPMethod::post;
        auto model = std::make_shared<LeaguesShowcaseFilterViewModel>(dataSource, *route.relay, strongRouter(), places);
        auto navigation = std::make_shared<ModalNavigationController>(std::make_shared<LeaguesShowcaseFilterController>(model));
        // Set on the navigation wrapper, since that is what gets presented, not the form inside
        // it.
        navigation->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
        return ui::Transition::present(navigation);
    }
    case Kind::detail: {
        if (!route.model) return ui::Transition::none();
        EnterOpenLeagueService service(EnterOpenLeagueService::joinEndpoint, http::HTTPMethod::post, std::nullopt);
        auto model = std::make_shared<LeaguesShowcaseDetailViewModel>(*route.model, strongRouter(), service);
        return ui::Transition::present(std::make_shared<LeaguesShowcaseDetailController>(model));
    }
    case Kind::createTeam: {
        // Performed here instead of returned: a returned dismissal would run after
        // startCreateTeam, with the popup still up while team creation starts on the same root.
        ui::Transition::dismiss().perform(rootViewController(), {});
        startCreateTeam(rootViewController(), false);
        return ui::Transition::none();
    }
    case Kind::closeModal: return ui::Transition::dismiss();
    }
    return ui::Transition::none();
}

void openLeaguesShowcase(const std::shared_ptr<ui::ViewController>& root) {
    // No reference to the coordinator is kept here after this statement; the list route passes
    // strongRouter() on to the list's view model.
    std::make_shared<LeaguesShowcaseCoordinator>(root)->trigger(LeaguesShowcaseRoute::list());
}

} // namespace drovo
