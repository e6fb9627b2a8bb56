#pragma once
// The main queue's work list and the loop that runs it (real threads), plus
// the stop flag and wake-up descriptor RunLoop uses in both modes.
#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "Platform/Dispatch/Dispatch.hpp"

namespace dispatch::detail {

class MainLoop {
public:
    static MainLoop& shared();

    void enqueue(Work work);
    void run();
    // Async-signal-safe: an atomic store and a write(2).
    void requestStop() noexcept;
    static void requestStopFromSignal() noexcept;
    // Wakes a loop waiting for work (also used by the test lanes).
    void wake() noexcept;
    bool isRunning() const { return depth_.load() > 0; }
    bool isMainThread() const;

private:
    MainLoop();
    void runReal();
    void runTestMode();
    // Waits until woken, at most timeoutMs (-1: no limit), then clears the wake-up.
    void waitForWake(int timeoutMs);
    bool takeStop() { return stopRequested_.exchange(false); }

    std::mutex mutex_;
    std::deque<Work> pending_;
    int wakeFd_ = -1;
    std::atomic<bool> stopRequested_{false};
    std::atomic<int> depth_{0};
    std::atomic<bool> hasRunner_{false};
    std::atomic<std::thread::id> runner_{};
};

} // namespace dispatch::detail
