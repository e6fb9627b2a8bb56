#include "Core/Scenes/Calendar/CalendarController.hpp"

namespace drovo {

CalendarController::CalendarController() : MainBaseController(ClassName(typeName)) {}

CalendarController::~CalendarController() = default;

void CalendarController::loadView() { loadPlaceholderView(typeName); }

} // namespace drovo
