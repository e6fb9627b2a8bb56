#include "Core/Scenes/Sponsors/Sponsors.hpp"

#include "Core/Scenes/Sponsors/VideosController.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeVideosScreen() { return std::make_shared<VideosController>(); }

} // namespace drovo
