#pragma once
// Creating a league and the showcase of the open ones, as other features open
// them.
#include <memory>

#include "CoreExport.hpp"

namespace ui {
class ViewController;
} // namespace ui

namespace drovo {

// Starts creating a league (an open one when asked) on the root, a navigation
// controller.
CORE_EXPORT void startCreateLeague(const std::shared_ptr<ui::ViewController>& root, bool isPublic);
// Pushes the showcase of the open leagues on the root.
CORE_EXPORT void openLeaguesShowcase(const std::shared_ptr<ui::ViewController>& root);
// The league's pass phrase, the participants' third tab.
CORE_EXPORT std::shared_ptr<ui::ViewController> makePassphraseScreen();

} // namespace drovo
