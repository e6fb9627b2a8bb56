#include "Core/Scenes/LiveSerieA/LiveSerieA.hpp"

#include "Core/Scenes/LiveSerieA/LiveSerieAController.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeLiveSerieAScreen() { return std::make_shared<LiveSerieAController>(); }

} // namespace drovo
