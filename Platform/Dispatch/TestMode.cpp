/*
 * Drives test mode: a flag says whether it is on, and running work or moving the virtual clock
 * goes through the shared Lanes.
 */
#include <atomic>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Dispatch/detail/Lanes.hpp"

namespace dispatch {

namespace {
std::atomic<bool> enabled{false};
}

void TestMode::enable() {
    // Reset comes first, so the calling thread is already the test thread when the flag turns
    // true.
    detail::Lanes::shared().reset();
    enabled.store(true);
}

void TestMode::disable() {
    enabled.store(false);
    detail::Lanes::shared().reset();
}

bool TestMode::isEnabled() { return enabled.load(std::memory_order_relaxed); }

void TestMode::runUntilIdle() {
    auto& lanes = detail::Lanes::shared();
    while (lanes.runOne()) {}
}

void TestMode::advance(double seconds) {
    auto& lanes = detail::Lanes::shared();
    double target = lanes.uptime() + (seconds > 0 ? seconds : 0);
    runUntilIdle();
    while (lanes.advanceToNextDeadline(target)) runUntilIdle();
    // With the clock at 10, an item due at 12 and 5 seconds to pass, the loop stops at 12; this
    // covers the rest to 15.
    lanes.moveClockTo(target);
}

void TestMode::setWallClock(double secondsSince1970) { detail::Lanes::shared().setWallClock(secondsSince1970); }

std::size_t TestMode::pendingCount() { return detail::Lanes::shared().pendingCount(); }

} // namespace dispatch
