// The registration token and the device token of cloud messaging, on the
// recording stand-in and on the program's binding.
#include <gtest/gtest.h>

#include "Platform/Services/LogFileMessaging.hpp"
#include "Platform/Services/RecordingMessaging.hpp"
#include "Platform/Services/ServiceError.hpp"
#include "ServiceTestSupport.hpp"

namespace {

using drovo::test::ServiceTest;

// Keeps each token it is told, including an empty one, which stands for a token that was taken
// away.
struct TokenDelegate : services::MessagingDelegate {
    std::vector<std::optional<std::string>> tokens;
    bool onMain = true;
    void didReceiveRegistrationToken(services::Messaging& messaging, const std::optional<std::string>& token) override {
        onMain = onMain && dispatch::Queue::main()->isCurrent();
        // The client must already hold the token it announces. As the stored token changes at once
        // and the announcement comes later, a test has to drain between two tokens, or the first
        // announcement could meet the second token.
        EXPECT_EQ(messaging.registrationToken(), token);
        tokens.push_back(token);
    }
};

class MessagingTokens : public ServiceTest {};

TEST_F(MessagingTokens, TheDelegateHearsEachTokenOnALaterMainQueueTurn) {
    auto messaging = std::make_shared<services::RecordingMessaging>();
    auto delegate = std::make_shared<TokenDelegate>();
    messaging->setDelegate(delegate);
    EXPECT_EQ(messaging->registrationToken(), std::nullopt);

    messaging->receiveRegistrationToken("token-1");
    EXPECT_TRUE(delegate->tokens.empty()) << "never told inline";
    // The getter is ahead of the delegate: the new token can be read before the delegate has heard
    // of it.
    EXPECT_EQ(messaging->registrationToken(), std::optional<std::string>("token-1"));
    drain();
    messaging->receiveRegistrationToken(std::nullopt);
    drain();
    EXPECT_EQ(delegate->tokens, (std::vector<std::optional<std::string>>{"token-1", std::nullopt}));
    EXPECT_TRUE(delegate->onMain);
}

TEST_F(MessagingTokens, AReleasedDelegateIsNotTold) {
    auto messaging = std::make_shared<services::RecordingMessaging>();
    auto delegate = std::make_shared<TokenDelegate>();
    messaging->setDelegate(delegate);
    messaging->receiveRegistrationToken("t");
    std::weak_ptr<TokenDelegate> weak = delegate;
    // Released while the announcement is still queued. After the drain nothing may keep the
    // delegate alive, neither the client nor the queued work, and the delivery has to cope with
    // finding it gone.
    delegate.reset();
    drain();
    EXPECT_TRUE(weak.expired()) << "the messaging client holds its delegate weakly";
}

TEST_F(MessagingTokens, TheDeviceTokenIsReadBackWithItsType) {
    auto messaging = std::make_shared<services::RecordingMessaging>();
    EXPECT_EQ(messaging->deviceToken(), std::nullopt);
    messaging->setDeviceToken({0xde, 0xad, 0xbe, 0xef}, services::DeviceTokenType::unknown);
    ASSERT_TRUE(messaging->deviceToken());
    EXPECT_EQ(messaging->deviceToken()->bytes, (fnd::Data{0xde, 0xad, 0xbe, 0xef}));
    EXPECT_EQ(messaging->deviceToken()->type, services::DeviceTokenType::unknown);
    // Pins the number behind the name, so that reordering the enumerators fails here.
    EXPECT_EQ(static_cast<int>(services::DeviceTokenType::unknown), 0);
}

TEST_F(MessagingTokens, TheProgramBindingAnswersNotAvailableAndMasksTokens) {
    services::LogFileMessaging messaging(logFile());
    std::vector<std::optional<fnd::Error>> answers;
    // The answer comes after subscribe has returned, so `answers` has to outlive the drain below.
    messaging.subscribe("ios_news", [&](std::optional<fnd::Error> e) {
        EXPECT_TRUE(dispatch::Queue::main()->isCurrent());
        answers.push_back(e);
    });
    EXPECT_TRUE(answers.empty());
    drain();
    ASSERT_EQ(answers.size(), 1u);
    ASSERT_TRUE(answers[0]);
    EXPECT_EQ(answers[0]->domain(), services::ServiceError::domain);
    EXPECT_EQ(answers[0]->code(), services::ServiceError::notAvailableCode);

    // 32 bytes make 64 hex digits, of which the log shows "abab****". The last check looks for
    // twelve digits in a row, which the four visible ones cannot match.
    fnd::Data token(32, 0xab);
    messaging.setDeviceToken(token, services::DeviceTokenType::production);
    EXPECT_EQ(messaging.deviceToken()->bytes, token);
    // A device token alone gives the binding no registration token.
    EXPECT_EQ(messaging.registrationToken(), std::nullopt);
    auto text = logText();
    EXPECT_NE(text.find("subscribe to topic ios_news"), std::string::npos) << text;
    EXPECT_NE(text.find("abab****"), std::string::npos) << text;
    EXPECT_EQ(text.find("abababababab"), std::string::npos) << "the token is never written whole";
}

TEST(LogFileMasking, SecretsShowAtMostTheirFirstFourCharacters) {
    struct Case {
        std::string secret, shown;
    };
    // The length decides: 5 and 11 characters are hidden completely, and from 12 on the first four
    // show, as in "twel****". A short secret would give away too much of itself with four
    // characters, and an empty one is named as such.
    for (const auto& c : std::vector<Case>{{"", "(empty)"},
                                           {"short", "****"},
                                           {"elevenchars", "****"},
                                           {"twelve-chars", "twel****"},
                                           {"a-very-long-access-token", "a-ve****"}})
        EXPECT_EQ(services::LogFile::masked(c.secret), c.shown) << c.secret;
    // Both the query and the fragment have to go: "?****" stands for everything after the path,
    // and "#frag" is dropped.
    auto url = fnd::URL::fromString("https://links.example/reimposta-password?eyJjb2RlIjoiMTIzIn0#frag");
    ASSERT_TRUE(url);
    EXPECT_EQ(services::LogFile::maskedURL(*url), "https://links.example/reimposta-password?****");
}

} // namespace
