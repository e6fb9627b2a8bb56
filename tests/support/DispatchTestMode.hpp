#pragma once
// Fixture for tests on the deterministic dispatch mode: every queue is a lane
// drained by the test thread, with a virtual clock. Pending work and the clock
// are reset before and after each test.
#include <gtest/gtest.h>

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

} // namespace drovo::test
