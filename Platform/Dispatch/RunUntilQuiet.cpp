#include "Platform/Dispatch/RunUntilQuiet.hpp"

#include <algorithm>
#include <chrono>
#include <thread>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Dispatch/OutsideWork.hpp"
#include "Platform/Dispatch/detail/Lanes.hpp"

namespace dispatch {

void runUntilQuiet(double quietSeconds, double giveUpSeconds) {
    using clock = std::chrono::steady_clock;
    const auto quiet = std::chrono::duration<double>(quietSeconds);
    const auto giveUp = clock::now() + std::chrono::duration<double>(giveUpSeconds);
    auto quietSince = clock::now();
    auto last = TestMode::pendingCount();
    for (;;) {
        // Work that arrived since the last turn, work that ran now, and work
        // still under way on another thread are activity.
        const auto before = TestMode::pendingCount();
        TestMode::runUntilIdle();
        const auto after = TestMode::pendingCount();
        if (before != last || after != before || OutsideWork::count() > 0) quietSince = clock::now();
        last = after;
        if (clock::now() - quietSince >= quiet || clock::now() > giveUp) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
}

void passVirtualTime(double seconds, double step) {
    using clock = std::chrono::steady_clock;
    auto& lanes = detail::Lanes::shared();
    const double end = lanes.uptime() + std::max(seconds, 0.0);
    constexpr double glance = 0.002;
    // How long the clock waits on real time at once while work is under way.
    constexpr double pace = 0.05;
    for (double left = end - lanes.uptime(); left > 1e-9; left = end - lanes.uptime()) {
        double move = 0;
        if (OutsideWork::count() > 0) {
            const auto start = clock::now();
            runUntilQuiet(glance, std::min(left, pace));
            move = std::min(left, std::chrono::duration<double>(clock::now() - start).count());
        } else {
            const auto next = lanes.nextDeadline();
            move = next ? std::clamp(*next - lanes.uptime(), std::min(step, left), left) : left;
        }
        TestMode::advance(move);
        // Work from another thread that arrives unannounced gets a moment only
        // while something is under way there: an idle stretch (a day of
        // one-second ticks) costs its work, not a real pause per step.
        if (OutsideWork::count() > 0) runUntilQuiet(glance, glance);
        else TestMode::runUntilIdle();
    }
}

} // namespace dispatch
