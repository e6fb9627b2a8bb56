#include <chrono>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Dispatch/detail/Lanes.hpp"

namespace dispatch {

double Clock::now() {
    if (TestMode::isEnabled()) return detail::Lanes::shared().wallClock();
    return std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch()).count();
}

double Clock::uptime() {
    if (TestMode::isEnabled()) return detail::Lanes::shared().uptime();
    // The deadline thread converts uptime readings back to steady_clock: keep them in step.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

} // namespace dispatch
