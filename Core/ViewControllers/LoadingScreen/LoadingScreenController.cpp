/*
 * Defines the constructor and destructor out of line, both defaulted, with no added behaviour.
 */
#include "Core/ViewControllers/LoadingScreen/LoadingScreenController.hpp"

namespace drovo {

LoadingScreenController::LoadingScreenController() = default;
LoadingScreenController::~LoadingScreenController() = default;

} // namespace drovo
