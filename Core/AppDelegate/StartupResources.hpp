#pragma once
// What the start-up brings to the process before launching: the loading
// screen's scene, the loading cards' images, the texts of the notification
// routing, and the hooks other features leave to start-up (error toasts of
// the stream helpers, the push topics after a league rebuild, the update
// check's league-context reset, the quiz environment of the tab bar).
#include "CoreExport.hpp"

namespace drovo {

class AppDelegate;

CORE_EXPORT void registerStartupResources();
CORE_EXPORT void installStartupHooks(const AppDelegate& delegate);

} // namespace drovo
