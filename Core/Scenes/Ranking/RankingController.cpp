#include "Core/Scenes/Ranking/RankingController.hpp"

namespace drovo {

RankingController::RankingController() : MainBaseController(ClassName(typeName)) {}

RankingController::~RankingController() = default;

void RankingController::loadView() { loadPlaceholderView(typeName); }

} // namespace drovo
