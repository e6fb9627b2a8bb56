// Opening the chat through the chat service fake: the connection of the
// session's user, the first screen by the profile metadata, the toasts of
// failures, the pending push token, the routes and the coordinator's life.
#include <gtest/gtest.h>

#include "Core/Scenes/Chat/Channels/ChatChannelsListController.hpp"
#include "Core/Scenes/Chat/ChatChannelNavigationUseCase.hpp"
#include "Core/Scenes/Chat/ChatCoordinator.hpp"
#include "Core/Scenes/Chat/ChatTestSupport.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Core/Scenes/Chat/Profile/ChatProfileViewController.hpp"
#include "Core/Scenes/Chat/Profile/ChatProfileViewModel.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"

namespace drovo::test {
namespace {

// Opens the chat against the service fake and checks what is left behind: the top screen, the
// toast, the log, the token registrations and the coordinator's own lifetime. The usual order is
// to seed the user, script the connection's answer and then open, since an unscripted connection
// stays held. Weak pointers show who keeps the coordinator alive: the chat's screens do, and a
// failed opening leaves no one to do it. The last test needs no service and checks the navigation
// use case against a router that records.
const fnd::Data chatEntryPushToken{9, 8, 7, 6};

class ChatEntryTest : public ChatScreenTest {
protected:
    // Settling runs the connection's answer and the transition after it, so callers can look at
    // the top screen at once. The returned pointer is a strong reference: a test about lifetime
    // has to drop it or keep it on purpose.
    std::shared_ptr<ChatCoordinator> open() {
        auto coordinator = ChatCoordinator::openChat(navigation);
        settle();
        return coordinator;
    }
};

TEST_F(ChatEntryTest, ACompleteProfileOpensTheChannelList) {
    // The flag is read without regard to case: "TRUE" here and "true" in the next test both open
    // the list, while "yes" further down does not.
    chat->seedUser(services::ChatUser{"12", "Mario1", std::string("https://img/m.png"), {{"isProfileComplete", "TRUE"}}});
    chat->scriptConnect(std::optional<fnd::Error>());
    // The strong pointer dies at the end of this statement, so from here on only the chat's own
    // screens can keep the coordinator.
    std::weak_ptr<ChatCoordinator> weak = open();
    ASSERT_EQ(chat->connectCalls().size(), 1u);
    EXPECT_EQ(chat->connectCalls()[0].userId, "12");
    // This is the chat token stored on the fixture's user, not its "session-token".
    EXPECT_EQ(chat->connectCalls()[0].accessToken, "t");
    EXPECT_TRUE(std::dynamic_pointer_cast<ChatChannelsListController>(top()));
    EXPECT_TRUE(logged("[ChatCoordinator] **** User 12 logged to Sendbird"));
    EXPECT_FALSE(weak.expired()) << "the list's router keeps the coordinator";

    navigation->popViewController(false);
    settle();
    EXPECT_TRUE(weak.expired()) << "leaving the chat releases it";
    EXPECT_TRUE(logged("[ChatCoordinator] **** ChatCoordinator deinit"));
    EXPECT_FALSE(chat->isWebSocketOpen());
}

// The stack is the opener's: letting it go with the chat on it (a tab dropped,
// a logout) ends the chat's screens and, once no one else holds it, the
// coordinator and its web socket; a route meanwhile does nothing and completes.
TEST_F(ChatEntryTest, TheStackLetGoWithTheChatOnItTakesScreensAndCoordinatorAlong) {
    chat->seedUser(services::ChatUser{"12", "Mario1", std::nullopt, {{"isProfileComplete", "true"}}});
    chat->scriptConnect(std::optional<fnd::Error>());
    // Kept strongly this time, so that a route can still be triggered once the stack is gone.
    auto held = open();
    std::weak_ptr<ChatCoordinator> coordinator = held;
    std::weak_ptr<ui::ViewController> list = top();
    ASSERT_TRUE(std::dynamic_pointer_cast<ChatChannelsListController>(list.lock()));
    std::weak_ptr<ui::NavigationController> stack = navigation;
    // The window's root and the fixture's two pointers all have to go before the stack can expire.
    // The base TearDown checks for a null navigation because of this.
    window->setRootViewController(nullptr);
    navigation.reset();
    home.reset();
    settle();
    EXPECT_TRUE(stack.expired()) << "the coordinator does not hold the stack";
    EXPECT_TRUE(list.expired());

    bool completed = false;
    held->trigger(ChatRoute::newChat(), [&] { completed = true; });
    // Checked without settling: with no stack to route on, the completion runs inside the call, so
    // a caller waiting for it is not left hanging.
    EXPECT_TRUE(completed);
    EXPECT_EQ(held->viewController(), nullptr);
    held.reset();
    settle();
    EXPECT_TRUE(coordinator.expired());
    EXPECT_FALSE(chat->isWebSocketOpen());
}

TEST_F(ChatEntryTest, WithoutTheMetadataTheProfileComesFirst) {
    // Any value other than a true one counts like missing metadata, so the profile opens although
    // the key is there.
    chat->seedUser(services::ChatUser{"12", "Mario1", std::nullopt, {{"isProfileComplete", "yes"}}});
    chat->scriptConnect(std::optional<fnd::Error>());
    auto coordinator = open();
    auto profile = std::dynamic_pointer_cast<ChatProfileViewController>(top());
    ASSERT_TRUE(profile);
    EXPECT_TRUE(profile->viewModel->afterDoneHasToDismiss());
    EXPECT_EQ(profile->viewModel->nameText().value(), "Mario1");
    EXPECT_FALSE(profile->viewModel->imageProfileURL());

    // The stack is home and profile. The list replaces the profile, which leaves 2 controllers;
    // the second list route finds a list on top, so it pushes and makes 3.
    coordinator->trigger(ChatRoute::list());
    settle();
    ASSERT_EQ(navigation->viewControllers().size(), 2u) << "the list takes the profile's place";
    EXPECT_TRUE(std::dynamic_pointer_cast<ChatChannelsListController>(top()));
    coordinator->trigger(ChatRoute::list());
    settle();
    EXPECT_EQ(navigation->viewControllers().size(), 3u) << "without a profile below, the list is pushed";
}

TEST_F(ChatEntryTest, FailuresShowTheirToastAndRouteNowhere) {
    struct Case {
        fnd::Error error;
        // The first error carries a localized description, which becomes the toast. The second has
        // none, so its domain is shown instead.
        std::string toast;
    } cases[] = {{fnd::Error(fnd::Error::urlErrorDomain, -1009, {{fnd::Error::localizedDescriptionKey, "Offline."}}), "Offline."},
                 {fnd::Error("Chat.Server", 800101), "Chat.Server"}};
    for (const auto& c : cases) {
        chat->scriptConnect(std::optional<fnd::Error>(c.error));
        std::weak_ptr<ChatCoordinator> weak = open();
        EXPECT_EQ(toastText(), c.toast);
        EXPECT_EQ(top(), home);
        EXPECT_TRUE(weak.expired()) << "nothing keeps it after the answer";
        // Gives the toast time to leave, so that the next round does not read this one's text.
        settle(5);
    }
    EXPECT_EQ(crash->errors().size(), 2u) << "each connection error is recorded";
}

TEST_F(ChatEntryTest, NoUserFailsButStillRegistersThePendingToken) {
    // Registered before any connection, so the token stays pending. This call is already counted
    // as registration 0; the one after the connection is registration 1 and must repeat the same
    // token and the same flag.
    chat->registerDevicePushToken(chatEntryPushToken, false, nullptr);
    // The connection succeeds but brings no user. The opening fails with its own toast, yet the
    // token is registered because the service did connect.
    chat->setConnectAnswersWithoutUser(true);
    chat->scriptConnect(std::optional<fnd::Error>());
    open();
    EXPECT_EQ(toastText(), "Utente della chat non trovato.");
    EXPECT_EQ(top(), home);
    auto registrations = chat->registrationCalls();
    ASSERT_EQ(registrations.size(), 2u);
    EXPECT_EQ(registrations[1].token, chatEntryPushToken);
    EXPECT_FALSE(registrations[1].unique);

    settle(5);
    chat->scriptConnect(std::optional<fnd::Error>(fnd::Error("Chat.Server", 1)));
    open();
    EXPECT_EQ(chat->registrationCalls().size(), 2u) << "a failed connection never registers";
}

TEST_F(ChatEntryTest, TheConnectionResultIsHandedOnOnce) {
    chat->seedUser(services::ChatUser{"12", "Mario1", std::nullopt, {}});
    // With a current user already set the coordinator logs that it is logged in, but it still asks
    // for a connection. Nothing is scripted, so that connection is held until the test releases
    // it.
    chat->setCurrentUser(services::ChatUser{"12", "Mario1", std::nullopt, {}});
    // Made directly instead of through openChat, so the callback below is the only receiver of the
    // result and no screen follows from it.
    auto coordinator = ChatCoordinator::make(navigation);
    int answers = 0;
    std::optional<ChatCoordinator::ConnectResult> result;
    coordinator->connectToChatService([&](const ChatCoordinator::ConnectResult& r) {
        ++answers;
        result = r;
    });
    settle();
    EXPECT_EQ(answers, 0) << "held until the service answers";
    EXPECT_TRUE(logged("[ChatCoordinator] **** Sendbird user already logged in"));
    ASSERT_TRUE(chat->heldConnections().releaseNext(std::nullopt));
    settle();
    EXPECT_EQ(answers, 1);
    ASSERT_TRUE(result && result->isSuccess());
    EXPECT_EQ(result->value().userId, "12");
    EXPECT_EQ(top(), home) << "only handleConnectResult routes";
}

TEST_F(ChatEntryTest, ConversationRoutesTriggerTheirRoutes) {
    // Keeps just the kind of each route and never calls the completion, so the use case cannot
    // depend on it here.
    struct Recorder : ui::Router<ChatRoute> {
        std::vector<ChatRoute::Kind> kinds;
        void trigger(ChatRoute route, std::function<void()>) override { kinds.push_back(route.kind); }
        std::shared_ptr<ui::ViewController> viewController() const override { return nullptr; }
    };
    auto recorder = std::make_shared<Recorder>();
    ChatChannelNavigationUseCase navigationUseCase{ui::StrongRouter<ChatRoute>(recorder)};
    using Action = ChatChannelNavigationAction;
    // Each action fills only the fields its route needs: the address for the image, the callback
    // for the camera, the channel for the info. The order of the calls is the order compared at
    // the end.
    navigationUseCase.execute(Action{Action::Kind::goToImagePreview, fnd::URL::fromString("https://img/x.png"), {}, {}, {}, {}});
    navigationUseCase.execute(Action{Action::Kind::goToCamera, {}, [](const ui::ImagePtr&) {}, {}, {}, {}});
    navigationUseCase.execute(Action{Action::Kind::goToPhotoFromCameraPreview, {}, {}, {}, {}, {}});
    navigationUseCase.execute(Action{Action::Kind::goToChannelInfo, {}, {}, {}, {}, std::make_shared<ChatChannel>()});
    EXPECT_EQ(recorder->kinds, (std::vector<ChatRoute::Kind>{ChatRoute::Kind::imageDetail, ChatRoute::Kind::camera,
                                                             ChatRoute::Kind::preview, ChatRoute::Kind::channelInfo}));
}

} // namespace
} // namespace drovo::test
