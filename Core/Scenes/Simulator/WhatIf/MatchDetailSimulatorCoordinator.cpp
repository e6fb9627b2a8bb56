/*
 * Turns simulator routes into stack transitions, building the screen for each through the
 * container. A route carries its payload in optionals, and a case whose payload is missing gives
 * an empty transition instead of reading it. The results screen gets a strong router and the edit
 * screen a weak one, which decides how long the coordinator lives.
 */
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorCoordinator.hpp"

#include "Core/Scenes/Simulator/Simulator.hpp"

#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorDIContainer.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorEditController.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorEditViewModel.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorResultsController.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorSetVotePopupController.hpp"
#include "Core/Scenes/Simulator/WhatIf/MatchDetailSimulatorUseCases.hpp"

namespace drovo {

MatchDetailSimulatorCoordinator::MatchDetailSimulatorCoordinator(const std::shared_ptr<ui::ViewController>& rootViewController,
                                                                 std::shared_ptr<MatchDetailSimulatorDIContainer> diContainer,
                                                                 std::optional<MatchDetailSimulatorRoute> initialRoute)
    : ui::OpenersStackCoordinator<MatchDetailSimulatorRoute>(rootViewController, std::move(initialRoute)),
      diContainer(std::move(diContainer)) {}

MatchDetailSimulatorCoordinator::~MatchDetailSimulatorCoordinator() = default;

ui::Transition MatchDetailSimulatorCoordinator::prepareTransition(MatchDetailSimulatorRoute route) {
    using Kind = MatchDetailSimulatorRoute::Kind;
    if (!diContainer) return ui::Transition::none();
    switch (route.kind) {
    case Kind::main: {
        if (!route.response) return ui::Transition::none();
        return ui::Transition::push(diContainer->makeResultsController(route.model, *route.response, strongRouter()));
    }
    // The relay comes from the route, so the edit screen publishes a new result into the stream it
    // was handed instead of returning one.
    case Kind::editVotes: {
        if (!route.responseRelay) return ui::Transition::none();
        auto useCases = diContainer->makeEditUseCases(weakRouter());
        // The bundle is copied into the view model; the use cases inside are shared pointers, so
        // they outlive the local bundle.
        auto model = std::make_shared<MatchDetailSimulatorEditViewModel>(*route.responseRelay, route.model, *useCases);
        return ui::Transition::push(std::make_shared<MatchDetailSimulatorEditController>(model));
    }
    // The popup answers through the relay in the route, which is the edit view model's own, so it
    // needs no reference to that screen.
    case Kind::editPlayer: {
        if (!route.actions) return ui::Transition::none();
        auto popup = std::make_shared<MatchDetailSimulatorSetVotePopupController>(
            diContainer->makeSetVotePopupViewModel(route.player, *route.actions));
        return ui::Transition::present(popup);
    }
    case Kind::back: return ui::Transition::pop();
    }
    return ui::Transition::none();
}

// Nothing here stores the coordinator: the temporary pointer goes at the end of the statement, and
// from then on it lives through the strong router inside the results screen. With a null container
// no screen is made and the coordinator is simply released.
void startMatchDetailSimulator(const std::shared_ptr<ui::ViewController>& root,
                               std::shared_ptr<MatchDetailSimulatorDIContainer> container, const MatchDetailStaticModel& model,
                               const ProjectionsInfoResult& response) {
    std::make_shared<MatchDetailSimulatorCoordinator>(root, std::move(container))
        ->trigger(MatchDetailSimulatorRoute::main(model, response));
}

} // namespace drovo
