// The application object's remote-notification registration, with the
// system's answers delivered by the test, and the settings page.
#include <gtest/gtest.h>

#include "Platform/UI/Application.hpp"
#include "support/DispatchTestMode.hpp"

namespace {

// Writes each callback down as one line: a token by its size in bytes, a failure by its code, a
// notification by its dumped payload. One list for all three kinds also shows the order in which
// they arrived.
struct RemoteNotificationProbe : ui::RemoteNotificationReceiver {
    std::vector<std::string> heard;
    void didRegisterForRemoteNotifications(const fnd::Data& token) override {
        heard.push_back("token " + std::to_string(token.size()));
    }
    void didFailToRegisterForRemoteNotifications(const fnd::Error& error) override {
        heard.push_back("failure " + std::to_string(error.code()));
    }
    void didReceiveRemoteNotification(const fnd::Value::Object& userInfo) override {
        heard.push_back("notification " + fnd::Value(userInfo).dump());
    }
};

class ApplicationServices : public drovo::test::DispatchTestMode {
protected:
    // The application object is shared by the whole process. Without the reset, the registration
    // count, schemes and receiver of one test would carry over to the next.
    void TearDown() override {
        ui::Application::shared().reset();
        DispatchTestMode::TearDown();
    }
    ui::Application& app = ui::Application::shared();
};

TEST_F(ApplicationServices, TheSystemsAnswersReachTheReceiverOnLaterTurns) {
    auto receiver = std::make_shared<RemoteNotificationProbe>();
    app.setRemoteNotificationReceiver(receiver);
    app.registerForRemoteNotifications();
    EXPECT_TRUE(app.isRegisteredForRemoteNotifications);
    // Exactly 1 holds only because the reset after each test also clears this count.
    EXPECT_EQ(app.remoteNotificationRegistrations(), 1);

    // Three answers of different kinds are queued back to back and must arrive in that order. The
    // token is 32 bytes long, so it is noted as "token 32".
    app.deliverDeviceToken(fnd::Data(32, 1));
    app.deliverRegistrationFailure(fnd::Error("push", 3010));
    app.deliverRemoteNotification({{"type", "5"}});
    EXPECT_TRUE(receiver->heard.empty());
    dispatch::TestMode::runUntilIdle();
    EXPECT_EQ(receiver->heard, (std::vector<std::string>{"token 32", "failure 3010", R"(notification {"type":"5"})"}));

    std::weak_ptr<RemoteNotificationProbe> weak = receiver;
    app.deliverDeviceToken(fnd::Data(1, 1));
    // The last strong pointer goes while a token is still queued, so the delivery has to cope with
    // a receiver that no longer exists.
    receiver.reset();
    dispatch::TestMode::runUntilIdle();
    EXPECT_TRUE(weak.expired()) << "the receiver is held weakly and a gone one hears nothing";
}

TEST_F(ApplicationServices, TheSettingsPageIsOpenableByDefault) {
    auto settings = fnd::URL::fromString(ui::Application::openSettingsURLString);
    ASSERT_TRUE(settings);
    EXPECT_TRUE(app.canOpenURL(*settings));
    // The settings scheme is not in this list and its page still opens; only the separate switch
    // below closes it.
    app.setOpenableSchemes({"mailto"});
    EXPECT_TRUE(app.canOpenURL(*settings)) << "the allow-list of other schemes does not touch it";
    app.setSettingsURLOpenable(false);
    EXPECT_FALSE(app.canOpenURL(*settings));
    std::optional<bool> opened;
    app.open(*settings, [&](bool ok) { opened = ok; });
    // Checked without running the queues, so open() must have called the completion before it
    // returned. An empty optional would fail as well.
    EXPECT_EQ(opened, false);
    app.reset();
    EXPECT_TRUE(app.canOpenURL(*settings));
}

} // namespace
