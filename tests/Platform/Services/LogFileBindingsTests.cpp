#include <gtest/gtest.h>

#include "Platform/Services/AdvertisingIdentifier.hpp"
#include "Platform/Services/Analytics.hpp"
#include "Platform/Services/AudienceMeasurement.hpp"
#include "Platform/Services/CrashReporting.hpp"
#include "Platform/Services/EnrichingBidder.hpp"
#include "Platform/Services/LaunchAdNetwork.hpp"
#include "Platform/Services/LogFileAdServer.hpp"
#include "Platform/Services/LogFileBindings.hpp"
#include "Platform/Services/LogFileChatClient.hpp"
#include "Platform/Services/LogFileConsentManagement.hpp"
#include "Platform/Services/LogFileDynamicLinks.hpp"
#include "Platform/Services/LogFileMessaging.hpp"
#include "Platform/Services/LogFileTrackingAuthorization.hpp"
#include "Platform/Services/LogFileUserNotificationCenter.hpp"
#include "Platform/Services/MediatedNetworkMetadata.hpp"
#include "Platform/Services/RecordingChatClient.hpp"
#include "Platform/Services/SlotBidder.hpp"
#include "ServiceTestSupport.hpp"

namespace {

// Exists for its TearDown: without it, the bindings installed here would stay in place for the
// tests that run later in the same process.
class LogFileBindingsInstall : public drovo::test::ServiceTest {
protected:
    void TearDown() override {
        // Clears more services than the test looks at. When install gains a service, add it here
        // as well, or its binding leaks into other tests. All this comes before the base TearDown,
        // so the shared objects let go of the bindings while the fixture is still up.
        services::Messaging::setShared(nullptr);
        services::DynamicLinks::setShared(nullptr);
        services::AdServer::setShared(nullptr);
        services::ConsentManagement::setShared(nullptr);
        services::TrackingAuthorization::setShared(nullptr);
        services::UserNotificationCenter::setShared(nullptr);
        services::ChatClient::setShared(nullptr);
        services::CrashReporting::setShared(nullptr);
        services::Analytics::setShared(nullptr);
        services::SlotBidder::setShared(nullptr);
        services::EnrichingBidder::setShared(nullptr);
        services::LaunchAdNetwork::setShared(nullptr);
        services::MediatedNetworkMetadata::setShared(nullptr);
        services::AudienceMeasurement::setShared(nullptr);
        services::AdvertisingIdentifier::setShared(nullptr);
        ServiceTest::TearDown();
    }
};

TEST_F(LogFileBindingsInstall, TheProgramGetsEveryBindingAndTestsGetStandInsBack) {
    // Depends on no earlier test having left a binding behind, which is what the TearDown above
    // takes care of.
    EXPECT_TRUE(std::dynamic_pointer_cast<services::RecordingChatClient>(services::ChatClient::shared()))
        << "a stand-in until the program installs its bindings";
    services::LogFileBindings::install(logFile());
    // The cast gives null when the shared object has another type, so each line proves which class
    // was installed and not merely that there is one.
    EXPECT_TRUE(std::dynamic_pointer_cast<services::LogFileMessaging>(services::Messaging::shared()));
    EXPECT_TRUE(std::dynamic_pointer_cast<services::LogFileDynamicLinks>(services::DynamicLinks::shared()));
    EXPECT_TRUE(std::dynamic_pointer_cast<services::LogFileAdServer>(services::AdServer::shared()));
    EXPECT_TRUE(std::dynamic_pointer_cast<services::LogFileConsentManagement>(services::ConsentManagement::shared()));
    EXPECT_TRUE(std::dynamic_pointer_cast<services::LogFileTrackingAuthorization>(services::TrackingAuthorization::shared()));
    EXPECT_TRUE(std::dynamic_pointer_cast<services::LogFileUserNotificationCenter>(services::UserNotificationCenter::shared()));
    EXPECT_TRUE(std::dynamic_pointer_cast<services::LogFileChatClient>(services::ChatClient::shared()));

    // Called with neither a completion nor a second argument; the log line is all that is of
    // interest.
    services::ChatClient::shared()->connect("1", std::nullopt, nullptr);
    EXPECT_NE(logText().find("chat: connect user 1"), std::string::npos) << "all bindings write to the one file";
    services::ChatClient::setShared(nullptr);
    EXPECT_TRUE(std::dynamic_pointer_cast<services::RecordingChatClient>(services::ChatClient::shared()));
}

} // namespace
