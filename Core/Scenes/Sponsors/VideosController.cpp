#include "Core/Scenes/Sponsors/VideosController.hpp"

namespace drovo {

VideosController::VideosController() : MainBaseController(ClassName(typeName)) {}

VideosController::~VideosController() = default;

void VideosController::loadView() { loadPlaceholderView(typeName); }

} // namespace drovo
