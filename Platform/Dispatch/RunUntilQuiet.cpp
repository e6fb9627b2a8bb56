#include "Platform/Dispatch/RunUntilQuiet.hpp"

#include <chrono>
#include <thread>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Dispatch/OutsideWork.hpp"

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

} // namespace dispatch
