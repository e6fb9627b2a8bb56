#pragma once
// How a market's secondary screens (rules, roster, movement details) open:
// pushed on a phone, elsewhere the root of a modal navigation stack of their own.
#include <memory>

#include "Core/Scenes/Markets/MarketsForward.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Transition.hpp"

namespace drovo {

// The idiom is the key window's (a phone without one).
CORE_EXPORT ui::Transition adaptiveNavigationTransition(std::shared_ptr<ui::ViewController> controller);

} // namespace drovo
