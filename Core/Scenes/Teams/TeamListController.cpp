/*
 * Uses the base class's placeholder view, named by typeName, in place of a layout.
 */
#include "Core/Scenes/Teams/TeamListController.hpp"

namespace drovo {

TeamListController::TeamListController() : MainBaseController(ClassName(typeName)) {}

TeamListController::~TeamListController() = default;

void TeamListController::loadView() { loadPlaceholderView(typeName); }

} // namespace drovo
