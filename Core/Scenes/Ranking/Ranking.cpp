/*
 * Creates a new controller on each call and returns it as the base ui::ViewController, so callers
 * need not know the concrete controller classes.
 */
#include "Core/Scenes/Ranking/Ranking.hpp"

#include "Core/Scenes/Ranking/HonoursList/HonoursListController.hpp"
#include "Core/Scenes/Ranking/RankingController.hpp"
#include "Core/Scenes/Ranking/RankingLegendController.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeRankingScreen() { return std::make_shared<RankingController>(); }

std::shared_ptr<ui::ViewController> makeRankingLegendScreen() { return std::make_shared<RankingLegendController>(); }

std::shared_ptr<ui::ViewController> makeHonoursListScreen() { return std::make_shared<HonoursListController>(); }

} // namespace drovo
