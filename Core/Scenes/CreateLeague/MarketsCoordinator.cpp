/*
 * Answers any markets route by pushing a new placeholder controller made for "MarketsList", while
 * the base coordinator takes the root controller and the optional initial route.
 */
#include "Core/Scenes/CreateLeague/MarketsCoordinator.hpp"

#include "Core/Scenes/CreateLeague/CreateLeagueCoordinator.hpp"

namespace drovo {

MarketsCoordinator::MarketsCoordinator(std::shared_ptr<ui::ViewController> root, std::optional<MarketsRoute> initialRoute)
    : ui::Coordinator<MarketsRoute>(std::move(root), std::move(initialRoute)) {}

ui::Transition MarketsCoordinator::prepareTransition(MarketsRoute route) {
    (void)route;
    return ui::Transition::push(std::make_shared<LeagueCreationPlaceholderController>("MarketsList"));
}

} // namespace drovo
