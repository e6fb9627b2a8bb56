/*
 * Forwards to the one shared MainLoop, except the signal request, which is a static call that does
 * not fetch the instance here.
 */
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Dispatch/detail/MainLoop.hpp"

namespace dispatch {

void RunLoop::runMain() { detail::MainLoop::shared().run(); }

void RunLoop::stop() { detail::MainLoop::shared().requestStop(); }

void RunLoop::requestStopFromSignal() { detail::MainLoop::requestStopFromSignal(); }

bool RunLoop::isRunning() { return detail::MainLoop::shared().isRunning(); }

} // namespace dispatch
