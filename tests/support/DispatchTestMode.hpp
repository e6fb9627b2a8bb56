#pragma once
// Fixture for tests on the deterministic dispatch mode: every queue is a lane
// drained by the test thread, with a virtual clock. Pending work and the clock
// are reset before and after each test.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

#include "Platform/Dispatch/Dispatch.hpp"

namespace drovo::test {

class DispatchTestMode : public ::testing::Test {
protected:
    void SetUp() override { dispatch::TestMode::enable(); }
    void TearDown() override { dispatch::TestMode::disable(); }
};

// Fixture for tests that need real threads: makes sure test mode is off.
class DispatchRealThreads : public ::testing::Test {
protected:
    void SetUp() override { dispatch::TestMode::disable(); }
};

// Drains the lanes of the deterministic mode until done() holds or the
// real-time limit passes: for work that also runs on threads of its own (the
// HTTP client's network thread, a loopback server).
inline bool pumpUntil(const std::function<bool()>& done, double seconds = 20) {
    auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        dispatch::TestMode::runUntilIdle();
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

} // namespace drovo::test
