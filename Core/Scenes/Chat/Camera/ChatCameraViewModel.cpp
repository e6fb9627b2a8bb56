/*
 * Defines the destructors of the three abstract bases out of line, in one translation unit.
 */
#include "Core/Scenes/Chat/Camera/ChatCameraViewModel.hpp"

namespace drovo {

ChatCameraViewModelInput::~ChatCameraViewModelInput() = default;
ChatCameraViewModelOutput::~ChatCameraViewModelOutput() = default;
ChatCameraViewModelDependencies::~ChatCameraViewModelDependencies() = default;

} // namespace drovo
