#pragma once
// Fixture of the chat's tests: the shell's screen fixture (virtual clock,
// database file, recording services, resources, a key window) with the chat
// service fake installed as the chat client, and builders of group channels
// and messages.
#include <memory>
#include <string>
#include <vector>

#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Login.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/View/Components/Feedback/ActivityIndicatorView.hpp"
#include "Core/View/Components/Feedback/ToastView.hpp"
#include "Core/ViewControllers/ShellScreenTest.hpp"
#include "Platform/Services/RecordingChatClient.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/Label.hpp"
#include "Platform/UI/NavigationController.hpp"
#include "Platform/UI/Window.hpp"
#include "support/ui/UIDriver.hpp"

namespace drovo::test {

class ChatTest : public ShellScreenTest {
protected:
    void SetUp() override {
        ShellScreenTest::SetUp();
        services::ChatClient::setShared(chat);
    }
    void TearDown() override {
        dispatch::TestMode::runUntilIdle();
        services::ChatClient::setShared(nullptr);
        ShellScreenTest::TearDown();
    }

    static services::ChatUser chatUser(const std::string& id, const std::string& nickname = "",
                                       std::optional<std::string> profile = std::nullopt) {
        return services::ChatUser{id, nickname.empty() ? "nick-" + id : nickname, std::move(profile), {}};
    }
    static services::ChatBaseMessage chatMessage(std::int64_t id, std::int64_t createdAt, std::optional<std::string> sender,
                                                 std::string text = "ciao") {
        services::ChatBaseMessage m;
        m.messageId = id;
        m.requestId = "req-" + std::to_string(id);
        m.createdAt = createdAt;
        if (sender) m.sender = chatUser(*sender);
        m.message = std::move(text);
        return m;
    }
    static std::shared_ptr<services::ChatGroupChannel> chatChannel(const std::string& key, std::optional<std::string> customType,
                                                                   std::vector<std::string> memberIds = {"me", "other"}) {
        auto channel = std::make_shared<services::ChatGroupChannel>();
        channel->id = "id-" + key;
        channel->channelURL = "url-" + key;
        channel->name = key;
        channel->customType = std::move(customType);
        for (const auto& id : memberIds) channel->members.push_back(chatUser(id));
        channel->memberCount = channel->members.size();
        return channel;
    }
    // Connects "me" without going through a connection.
    void signInChatUser(const std::string& id = "me") { chat->setCurrentUser(chatUser(id, "Me")); }

    std::shared_ptr<services::RecordingChatClient> chat = std::make_shared<services::RecordingChatClient>();
};

// The chat's screens: a session user 12 whose stored profile has the chat
// token "t", and the application's navigation stack in the key window.
class ChatScreenTest : public ChatTest {
protected:
    void SetUp() override {
        ChatTest::SetUp();
        auto user = std::make_shared<RLM_Utenti>();
        user->id = 12;
        user->username = "mario";
        user->utente_token = "session-token";
        user->sendbirdToken = "t";
        ASSERT_TRUE(UserSessionManager::shared().startSession(*user));
        RealmManager::shared().saveObject(user);
        home = std::make_shared<ui::ViewController>();
        navigation = std::make_shared<ui::NavigationController>(home);
        window->setRootViewController(navigation);
        dispatch::TestMode::runUntilIdle();
    }
    void TearDown() override {
        dispatch::TestMode::advance(30);
        // The chat's screens hold their coordinator: leaving the chat ends it (a test may have let the stack go).
        if (navigation) {
            if (auto presented = navigation->presentedViewController()) navigation->dismiss(false);
            navigation->setViewControllers({home}, false);
            dispatch::TestMode::runUntilIdle();
        }
        window->setRootViewController(nullptr);
        navigation.reset();
        home.reset();
        dispatch::TestMode::runUntilIdle();
        // The session ends without a logout: its chat unregistration would stay held in the fake, unanswered.
        RLM_Login::replace(0, "", "", "");
        UserSessionManager::shared().restoreSession();
        ChatTest::TearDown();
    }
    // Lets transitions, toasts and overlay fades run.
    static void settle(double seconds = 1) {
        dispatch::TestMode::runUntilIdle();
        dispatch::TestMode::advance(seconds);
        dispatch::TestMode::runUntilIdle();
        // Then the layout pass the display would run: tests read the frames it gives.
        for (const auto& shown : std::vector(ui::Application::shared().windows())) shown->layoutIfNeeded();
    }
    static std::string toastText() {
        auto box = ToastView::currentToast();
        if (!box) return {};
        auto labels = UIDriver(box).findAll([](const ui::View& v) { return dynamic_cast<const ui::Label*>(&v) != nullptr; });
        return labels.empty() ? std::string() : std::dynamic_pointer_cast<ui::Label>(labels.front())->text().value_or("");
    }
    static std::int64_t overlayCount() { return ActivityIndicatorView::shared()->counter(); }
    std::shared_ptr<ui::ViewController> top() const { return navigation->topViewController(); }

    std::shared_ptr<ui::ViewController> home;
    std::shared_ptr<ui::NavigationController> navigation;
};

} // namespace drovo::test
