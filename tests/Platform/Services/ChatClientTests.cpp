/*
 * Exercises the chat client contract on a recording double and, in one test, on the log-writing
 * client the program binds. A call on the double is either answered from a script set beforehand
 * or held until the test releases it with a result. The completions then run on the chat's own
 * queue, so a test calls, releases where needed, drains, and only then compares the collected
 * answers. Those answers are plain strings, which lets one comparison check content, count and
 * order together.
 */
#include <gtest/gtest.h>

#include "Platform/Services/LogFileChatClient.hpp"
#include "Platform/Services/RecordingChatClient.hpp"
#include "Platform/Services/ServiceError.hpp"
#include "ServiceTestSupport.hpp"

namespace {

using drovo::test::ServiceTest;
using services::PushTokenRegistrationStatus;
using services::RecordingChatClient;

const fnd::Data chatDeviceToken{0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07, 0x08};

// Shares its name with the interface, so inside the fixture the completion types have to be
// written services::ChatClient.
class ChatClient : public ServiceTest {
protected:
    std::shared_ptr<RecordingChatClient> chat = std::make_shared<RecordingChatClient>();
    std::vector<std::string> answers;
    // Starts true and stays false after one answer on a wrong queue. It proves something only
    // alongside a check that answers arrived.
    bool onChatQueue = true;

    // Must run inside a completion: it samples the current queue at that moment, and being on the
    // main queue counts as wrong too.
    void note(std::string answer) {
        onChatQueue = onChatQueue && chat->queue()->isCurrent() && !dispatch::Queue::main()->isCurrent();
        answers.push_back(std::move(answer));
    }
    // Appends the code only when there is an error: a failure with code 800101 reads "register
    // error 800101", a success just "register success". The completion captures the fixture, so it
    // must not run after the test ends.
    services::ChatClient::RegistrationCompletion registration() {
        return [this](PushTokenRegistrationStatus s, const std::optional<fnd::Error>& e) {
            note(std::string("register ") + services::toString(s) + (e ? " " + std::to_string(e->code()) : ""));
        };
    }
    services::ChatClient::ConnectCompletion connection() {
        return [this](const std::optional<services::ChatUser>& user, const std::optional<fnd::Error>& e) {
            note("connect " + (user ? user->userId : std::string("none")) + (e ? " failed" : ""));
        };
    }
};

TEST_F(ChatClient, RegisteringBeforeConnectingKeepsTheTokenPending) {
    chat->registerDevicePushToken(chatDeviceToken, false, registration());
    EXPECT_TRUE(answers.empty()) << "never inline";
    drain();
    EXPECT_EQ(answers, std::vector<std::string>{"register pending"});
    EXPECT_EQ(chat->pendingPushToken(), chatDeviceToken);
    // Without a user the call is answered as pending by itself, so there is nothing to release.
    EXPECT_EQ(chat->heldRegistrations().pendingCount(), 0u) << "nothing to script without a user";
    EXPECT_TRUE(onChatQueue);
}

TEST_F(ChatClient, ConnectingThenRegisteringSucceedsAndClearsThePendingToken) {
    chat->registerDevicePushToken(chatDeviceToken, false, nullptr);
    chat->connect("42", std::string("chat-token"), connection());
    drain();
    EXPECT_TRUE(answers.empty()) << "the connection is held until the test answers";
    EXPECT_FALSE(chat->currentUser());
    ASSERT_TRUE(chat->heldConnections().releaseNext(std::nullopt));
    drain();
    EXPECT_EQ(chat->currentUser(), services::ChatUser{"42"});
    EXPECT_TRUE(chat->isWebSocketOpen());

    // Has to come before the registration it answers; with a user and no script, the call would be
    // held instead.
    chat->scriptRegistration(RecordingChatClient::RegistrationAnswer{});
    chat->registerDevicePushToken(*chat->pendingPushToken(), false, registration());
    drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"connect 42", "register success"}));
    EXPECT_EQ(chat->pendingPushToken(), std::nullopt);
    // The registration made before connecting counts as well, so the one made with a user is at
    // index 1.
    ASSERT_EQ(chat->registrationCalls().size(), 2u);
    EXPECT_FALSE(chat->registrationCalls()[1].unique);
    EXPECT_EQ(chat->connectCalls()[0].accessToken, std::optional<std::string>("chat-token"));
    EXPECT_TRUE(onChatQueue);
}

TEST_F(ChatClient, AFailedRegistrationKeepsThePendingTokenAndReportsItsStatus) {
    // An empty error scripts a connection that succeeds, so no release is needed.
    chat->scriptConnect(std::optional<fnd::Error>{});
    chat->registerDevicePushToken(chatDeviceToken, false, nullptr);
    chat->connect("7", std::nullopt, connection());
    chat->registerDevicePushToken(chatDeviceToken, true, registration());
    drain();
    // One, not two: the first registration came before the connection and was answered as pending,
    // so only the second is held.
    ASSERT_EQ(chat->heldRegistrations().pendingCount(), 1u);
    EXPECT_TRUE(chat->heldRegistrations().calls()[0].unique);
    chat->heldRegistrations().releaseNext({PushTokenRegistrationStatus::error, fnd::Error("chat", 800101)});
    drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"connect 7", "register error 800101"}));
    EXPECT_EQ(chat->pendingPushToken(), chatDeviceToken);
}

TEST_F(ChatClient, ClosingTheSocketKeepsTheUserAndDisconnectingClearsIt) {
    chat->scriptConnect(std::optional<fnd::Error>{});
    chat->connect("42", std::nullopt, nullptr);
    drain();
    chat->disconnectWebSocket([this] { note("socket closed"); });
    // Checked before draining: the state changes during the call itself, while the completion
    // waits for the queue.
    EXPECT_EQ(chat->currentUser(), services::ChatUser{"42"});
    EXPECT_FALSE(chat->isWebSocketOpen());
    chat->disconnect([this] { note("disconnected"); });
    EXPECT_EQ(chat->currentUser(), std::nullopt);
    drain();
    EXPECT_EQ(answers, (std::vector<std::string>{"socket closed", "disconnected"}));
    EXPECT_TRUE(onChatQueue);
}

TEST_F(ChatClient, AFailedConnectionLeavesNoUser) {
    chat->connect("42", std::nullopt, connection());
    // No drain is needed first, as the connection is already held when connect returns.
    chat->heldConnections().releaseNext(fnd::Error("chat", 400302));
    drain();
    EXPECT_EQ(answers, std::vector<std::string>{"connect none failed"});
    EXPECT_FALSE(chat->currentUser());
    EXPECT_FALSE(chat->isWebSocketOpen());
}

TEST_F(ChatClient, InitialisationAndUnregistrationAnswerAsReleased) {
    std::vector<std::string> seen;
    chat->initialize({"APP-ID", true, 4, std::nullopt},
                     [&](const std::optional<fnd::Error>& e) { seen.push_back(e ? "init failed" : "init"); });
    chat->unregisterPushToken(
        chatDeviceToken, [&](const std::optional<fnd::Error>& e) { seen.push_back(e ? "unregister failed" : "unregister"); });
    drain();
    EXPECT_TRUE(seen.empty());
    // Released in the opposite order to the calls. Each kind of call is held separately, and the
    // answers follow the order of release.
    EXPECT_TRUE(chat->heldUnregistrations().releaseNext(fnd::Error("chat", 1)));
    EXPECT_TRUE(chat->heldInitializations().releaseNext(std::nullopt));
    drain();
    EXPECT_EQ(seen, (std::vector<std::string>{"unregister failed", "init"}));
    ASSERT_EQ(chat->initializeCalls().size(), 1u);
    EXPECT_EQ(chat->initializeCalls()[0].applicationId, "APP-ID");
    EXPECT_TRUE(chat->initializeCalls()[0].isLocalCachingEnabled);
    EXPECT_EQ(chat->initializeCalls()[0].logLevel, 4);
}

TEST_F(ChatClient, TheProgramBindingNeverConnectsAndKeepsTokensPending) {
    services::LogFileChatClient binding(logFile());
    std::vector<std::string> seen;
    binding.initialize({"APP-ID-0123456789", true, 4, std::nullopt},
                       [&](const std::optional<fnd::Error>& e) { seen.push_back(e ? "init failed" : "init"); });
    binding.connect("42", std::string("secret-chat-token"),
                    [&](const std::optional<services::ChatUser>& u, const std::optional<fnd::Error>& e) {
                        // The suffix appears only for the not-available code, so the expected text
                        // checks both the missing user and the reason.
                        seen.push_back(std::string(u ? "user" : "no user") +
                                       (e && e->code() == services::ServiceError::notAvailableCode ? " not available" : ""));
                    });
    binding.registerDevicePushToken(chatDeviceToken, false, [&](PushTokenRegistrationStatus s, const std::optional<fnd::Error>&) {
        seen.push_back(services::toString(s));
    });
    drain();
    EXPECT_EQ(seen, (std::vector<std::string>{"init", "no user not available", "pending"}));
    EXPECT_EQ(binding.pendingPushToken(), chatDeviceToken);
    EXPECT_FALSE(binding.currentUser());
    auto text = logText();
    EXPECT_EQ(text.find("secret-chat-token"), std::string::npos) << text;
    // Shows that the token was logged in masked form, its first four characters and then
    // asterisks. The absence check above would pass on an empty log too.
    EXPECT_NE(text.find("secr****"), std::string::npos) << text;
}

} // namespace

// Guards against an ownership cycle between the client and the calls it holds.
TEST_F(ChatClient, AClientDroppedWithCallsStillHeldIsReleased) {
    // Every kind of held call, none of them answered.
    chat->initialize({"APP-ID", true, 4, std::nullopt}, [](const std::optional<fnd::Error>&) {});
    chat->connect("u1", std::nullopt, connection());
    chat->unregisterPushToken(chatDeviceToken, [](const std::optional<fnd::Error>&) {});
    chat->updateCurrentUserInfo({}, [](const std::optional<fnd::Error>&) {});
    chat->updateCurrentUserMetaData({{"k", "v"}}, [](const auto&, const auto&) {});
    ASSERT_EQ(chat->heldConnections().pendingCount(), 1u);
    ASSERT_EQ(chat->heldMetaDataUpdates().pendingCount(), 1u);
    std::weak_ptr<RecordingChatClient> weak = chat;
    // Drops the fixture's strong reference, with no drain before the check: neither held calls nor
    // work still queued may own the client. The completions passed above capture the fixture or
    // nothing, so they add no reference of their own.
    chat.reset();
    EXPECT_TRUE(weak.expired()) << "its held calls do not keep it alive";
    chat = std::make_shared<RecordingChatClient>(); // for the fixture's own end
}
