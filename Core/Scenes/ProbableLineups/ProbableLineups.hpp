#pragma once
// The probable line-ups and the medical list, as the shell and other features
// open them.
#include <memory>

#include "Core/Scenes/ProbableLineups/ProbableLineupsResources.hpp"
#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

// Pushes the list of the injured and suspended players.
CORE_EXPORT void openMedicalList(const std::shared_ptr<ui::NavigationController>& navigation);

// What every entry does: a new coordinator on `navigation`, route `main`.
CORE_EXPORT void openProbableLineups(const std::shared_ptr<ui::ViewController>& navigation);

} // namespace drovo
