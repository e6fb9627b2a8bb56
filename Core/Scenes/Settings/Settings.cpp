/*
 * Creates the settings' root screen, so callers need only know ui::ViewController.
 */
#include "Core/Scenes/Settings/Settings.hpp"

#include "Core/Scenes/Settings/SettingsController.hpp"

namespace drovo {

std::shared_ptr<ui::ViewController> makeSettingsScreen() { return std::make_shared<SettingsController>(); }

} // namespace drovo
