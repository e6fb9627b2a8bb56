/*
 * Opens the two market entry points, each through a new coordinator whose first route is triggered
 * at once. The pointer made here ends with its statement, so a coordinator lasts only while
 * something else holds it.
 */
#include "Core/Scenes/Markets/Markets.hpp"

#include "Core/Scenes/Markets/List/MarketsCoordinator.hpp"
#include "Core/Scenes/Markets/List/MarketsRoute.hpp"
#include "Core/Scenes/Markets/Play/Roster/MarketsPlayRosterCoordinator.hpp"

namespace drovo {

void openMarkets(const std::shared_ptr<ui::NavigationController>& navigation) { std::make_shared<MarketsCoordinator>(navigation)->trigger(MarketsRoute::list()); }

void openMarketsRosters(const std::shared_ptr<ui::NavigationController>& navigation) {
    std::make_shared<MarketsPlayRosterCoordinator>(navigation, std::make_shared<MarketsPlayRosterDIContainer>())
        ->trigger(MarketsPlayRosterRoute::main());
}

} // namespace drovo
