// The reachability monitor reports what the system says at the moment it is
// asked, and cannot be made while the system gives no monitor.
#include <gtest/gtest.h>

#include "Platform/Http/NetworkReachabilityManager.hpp"

namespace {

using Reachability = http::NetworkReachabilityManager;

class NetworkReachabilityManagerTest : public ::testing::Test {
protected:
    void TearDown() override { Reachability::resetSystem(); }
};

TEST_F(NetworkReachabilityManagerTest, FollowsTheSystemStatusAndCanFailToBeMade) {
    auto monitor = Reachability::make();
    ASSERT_TRUE(monitor);
    EXPECT_TRUE(monitor->isReachable());

    Reachability::setSystemStatus(Reachability::Status::notReachable);
    EXPECT_FALSE(monitor->isReachable());
    EXPECT_EQ(monitor->status(), Reachability::Status::notReachable);
    Reachability::setSystemStatus(Reachability::Status::unknown);
    EXPECT_FALSE(monitor->isReachable());

    Reachability::setCreationFails(true);
    EXPECT_FALSE(Reachability::make());
    Reachability::resetSystem();
    EXPECT_TRUE(Reachability::make());
    EXPECT_TRUE(monitor->isReachable());
}

} // namespace
