/*
 * Entry points that hide the controllers, coordinators and view models of the players' screens
 * from their callers. Two return a screen for the caller to present, the other two work on a
 * navigation stack.
 */
#include "Core/Scenes/Players/Players.hpp"

#include "Core/Persistence/Schemas/Players/RLM_Calciatori.hpp"
#include "Core/Scenes/Players/List/PlayersListCoordinator.hpp"
#include "Core/Scenes/Players/List/PlayersListDIContainer.hpp"
#include "Core/Scenes/Players/PlayerDetailController.hpp"
#include "Core/Scenes/Players/PlayerDetailViewModel.hpp"
#include "Core/Scenes/Players/Statistics/StatisticsMenuController.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeStatisticsMenuScreen() { return std::make_shared<StatisticsMenuController>(); }

// Each call makes a new coordinator and dependency container; the flag only selects the route.
void openPlayersList(const std::shared_ptr<ui::NavigationController>& navigation, bool released) {
    auto coordinator = std::make_shared<PlayersListCoordinator>(navigation, std::make_shared<PlayersListDIContainer>());
    coordinator->trigger(released ? PlayersListRoute::released() : PlayersListRoute::all());
}

// The record is read while the view model is constructed, before this returns.
std::shared_ptr<ui::ViewController> makePlayerDetailScreen(const RLM_Calciatori& player) {
    return std::make_shared<PlayerDetailController>(std::make_shared<PlayerDetailViewModel>(player));
}

// Checks for a stack before the database lookup, so a screen outside navigation costs no read. An
// unknown identifier gives an empty result and pushes nothing.
void showPlayerDetail(ui::ViewController& controller, std::int64_t playerId) {
    auto navigation = controller.navigationController();
    if (!navigation) return;
    auto players = RLM_Calciatori::players({playerId});
    if (players.empty()) return;
    navigation->pushViewController(makePlayerDetailScreen(*players.front()), true);
}

} // namespace drovo
