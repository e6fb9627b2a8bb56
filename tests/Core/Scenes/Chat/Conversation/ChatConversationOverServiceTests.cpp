// The conversation as a person uses it over the program's own chat client and
// the demo's chat service on loopback: a message whose reply never came is
// left and opened again while the service answers nothing, and the
// conversation shows it waiting, then, once the service answers, its history
// with the message in it once, without being left again.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <sstream>

#include "Core/Scenes/Chat/ChatCoordinator.hpp"
#include "Core/Scenes/Chat/Conversation/ChannelChatController.hpp"
#include "Core/Scenes/Chat/Conversation/ChatInputView.hpp"
#include "Core/Scenes/Chat/Conversation/ConversationTestSupport.hpp"
#include "Platform/Services/Chat/HttpChatClient.hpp"
#include "Platform/UI/Image.hpp"
#include "SampleBackend/SampleBackend.hpp"
#include "support/ChatBubbleStatuses.hpp"
#include "support/DispatchTestMode.hpp"

namespace drovo::test {
namespace {

class ConversationOverServiceTest : public ConversationTest {
protected:
    void SetUp() override {
        ConversationTest::SetUp();
        // The waiting message's clock, as the device's symbols draw it.
        ui::Image::registerSymbol("clock");
        // Polls every second, a reply given up after half a second; no send
        // here is ever to count as failed.
        client = services::HttpChatClient::make(backend.base() + "/chat/", {1.0, 0.5, 3600});
        services::ChatClient::setShared(client);
        bool connected = false;
        client->connect("3", backend.openSession(sample::SampleBackend::demoUsername)->chatToken,
                        [&](const auto& user, const std::optional<fnd::Error>&) { connected = user.has_value(); });
        ASSERT_TRUE(pumpUntil([&] { return connected; }));
        client->getGroupChannel(
            "league-7", [this](const services::ChatGroupChannelPtr& c, const std::optional<fnd::Error>&) { channel = c; });
        ASSERT_TRUE(pumpUntil([&] { return channel != nullptr; }));
    }
    void TearDown() override {
        backend.releaseReplies();
        screen.reset();
        coordinator.reset();
        ConversationTest::TearDown();
    }

    void open() {
        if (!coordinator) coordinator = ChatCoordinator::make(navigation);
        coordinator->trigger(ChatRoute::chat(std::make_shared<ChatServiceGroupChannel>(channel)));
        dispatch::TestMode::runUntilIdle();
        screen = std::dynamic_pointer_cast<ChannelChatController>(top());
        ASSERT_TRUE(screen);
    }
    void leave() {
        navigation->popViewController(false);
        screen.reset();
        settle();
        ASSERT_EQ(top(), home);
    }
    // Lets the clock run in small steps (the list's debounce, the polls)
    // until `done` holds, within a real-time limit.
    bool shownUntil(const std::function<bool()>& done) {
        return pumpUntil([&] {
            dispatch::TestMode::advance(0.02);
            dispatch::TestMode::runUntilIdle();
            window->layoutIfNeeded();
            return done();
        });
    }
    // The status picture of each row showing `text`, as a person finds them
    // on the screen ("" for a row without one).
    std::vector<std::string> statusesOf(const std::string& text) const {
        std::vector<std::string> lines;
        std::istringstream dump(UIDriver(window).dump());
        for (std::string line; std::getline(dump, line);) lines.push_back(line);
        return chatBubbleStatuses(lines, text);
    }
    // The screen and the console's lines, for a failure's message.
    std::string shown() {
        std::string out = UIDriver(window).dump();
        for (const auto& line : crash->lines()) out += line + "\n";
        for (const auto& request : backend.server().requests()) out += request.method + " " + request.path + "\n";
        return out;
    }
    std::size_t startFailures() const {
        const auto lines = crash->lines();
        return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
            return line.find("Message collection start failed") != std::string::npos;
        }));
    }
    std::size_t storedWith(const std::string& text) {
        const auto stored = backend.state().get(nlohmann::json::json_pointer("/chat/messages/league-7"), nlohmann::json::array());
        return static_cast<std::size_t>(
            std::count_if(stored.begin(), stored.end(), [&](const nlohmann::json& m) { return m.value("message", "") == text; }));
    }

    sample::SampleBackend backend;
    std::shared_ptr<services::HttpChatClient> client;
    services::ChatGroupChannelPtr channel;
    std::shared_ptr<ChatCoordinator> coordinator;
    std::shared_ptr<ChannelChatController> screen;
};

TEST_F(ConversationOverServiceTest, AWaitingMessageShowsOnReopeningWhileTheServiceIsSilentAndTheHistoryJoinsItOnceItAnswers) {
    const std::string earlier = "Sabato si gioca alle 15";
    const std::string waiting = "Chi porta il pallone?";
    // Typed as soon as it opens: the first read may answer before the send's
    // echo, and the message still shows once.
    open();
    ASSERT_TRUE(UIDriver(window).type("ChannelChat.text", earlier));
    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.send"));
    ASSERT_TRUE(shownUntil([&] {
        const auto s = statusesOf(earlier);
        return s.size() == 1 && s[0] != "clock" && !s[0].empty();
    })) << shown();

    // The chat service goes silent: the send, and every read after it, waits.
    backend.holdReplies("chat/", 600);
    ASSERT_TRUE(UIDriver(window).type("ChannelChat.text", waiting));
    ASSERT_TRUE(UIDriver(window).tap("ChannelChat.send"));
    ASSERT_TRUE(shownUntil([&] { return statusesOf(waiting) == std::vector<std::string>{"clock"}; })) << shown();
    // The send's reply has been given up on once the client looks for the
    // message among the service's (a second request held).
    ASSERT_TRUE(shownUntil([&] { return backend.heldRequests() >= 2; }));
    leave();

    open();
    ASSERT_TRUE(shownUntil([&] { return statusesOf(waiting) == std::vector<std::string>{"clock"}; })) << "shown waiting at once\n"
                                                                                                      << shown();
    // Past the time-out of the conversation's own read: still shown, waiting.
    ASSERT_TRUE(shownUntil([&] { return startFailures() == 1; }));
    ASSERT_TRUE(shownUntil([&] { return statusesOf(waiting) == std::vector<std::string>{"clock"}; })) << shown();
    EXPECT_TRUE(statusesOf(earlier).empty()) << "the service has told nothing of the history yet";
    EXPECT_EQ(screen->chatInputView->messageTextView->text(), "");

    backend.releaseReplies();
    ASSERT_TRUE(shownUntil([&] {
        const auto before = statusesOf(earlier), after = statusesOf(waiting);
        return before.size() == 1 && after.size() == 1 && after[0] != "clock" && !after[0].empty();
    })) << "the history with the message, now sent, without leaving\n"
        << shown();
    // Later polls bring neither again.
    for (int beat = 0; beat < 3; ++beat) {
        dispatch::TestMode::advance(1);
        pumpUntil([] { return false; }, 0.05);
    }
    settle();
    EXPECT_EQ(statusesOf(earlier).size(), 1u) << shown();
    EXPECT_EQ(statusesOf(waiting).size(), 1u) << shown();
    EXPECT_EQ(storedWith(waiting), 1u);
    EXPECT_EQ(storedWith(earlier), 1u);
}

} // namespace
} // namespace drovo::test
