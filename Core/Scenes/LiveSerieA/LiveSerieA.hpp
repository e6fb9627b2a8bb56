#pragma once
// The live Serie A, as the shell and other features open it.
#include <memory>

#include "Core/Scenes/LiveSerieA/LiveSerieAResources.hpp"
#include "CoreExport.hpp"

namespace ui {
class ViewController;
} // namespace ui

namespace drovo {

// The live Serie A matchday.
CORE_EXPORT std::shared_ptr<ui::ViewController> makeLiveSerieAScreen();

} // namespace drovo

