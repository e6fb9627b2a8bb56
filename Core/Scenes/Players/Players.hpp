#pragma once
// The players' lists, details and statistics, as the shell and other features
// open them.
#include <cstdint>
#include <memory>

#include "Core/Scenes/Players/PlayersResources.hpp"
#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

class RLM_Calciatori;

// The menu of the season's statistics.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeStatisticsMenuScreen();
// Pushes the list of every player, or of the released ones.
CORE_EXPORT void openPlayersList(const std::shared_ptr<ui::NavigationController>& navigation, bool released);
// The detail of the player (read when made).
CORE_EXPORT std::shared_ptr<ui::ViewController> makePlayerDetailScreen(const RLM_Calciatori& player);
// Pushes the detail of the stored player with the identifier on the screen's
// stack, animated; nothing without a stack, a database or such a player.
CORE_EXPORT void showPlayerDetail(ui::ViewController& controller, std::int64_t playerId);

} // namespace drovo
