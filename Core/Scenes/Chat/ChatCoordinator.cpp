/*
 * Runs the chat's flow: connects the current user, picks the first screen and turns each route
 * into a transition. The connection's answer reaches handleConnectResult on the main queue, which
 * shows a toast or triggers a route, and that route comes back through prepareTransition. Pending
 * callbacks hold the coordinator, and its destructor closes the socket, so whoever keeps it also
 * keeps the chat connected.
 */
#include "Core/Scenes/Chat/ChatCoordinator.hpp"
#include "Core/Helper/ToastPresenter.hpp"

#include <algorithm>
#include <cctype>

#include "Core/Manager/Logger.hpp"
#include "Core/Manager/Session/UserSessionManager.hpp"
#include "Core/Persistence/Schemas/App/RLM_Utenti.hpp"
#include "Core/Scenes/Chat/Channels/ChatChannelsListController.hpp"
#include "Core/Scenes/Chat/Channels/ChatChannelsListSendbirdRepository.hpp"
#include "Core/Scenes/Chat/ChatResources.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Core/Scenes/Chat/NewChat/CreateNewChatController.hpp"
#include "Core/Scenes/Chat/Profile/ChatProfileViewController.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/ChatClient.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {

void chatCoordinatorLog(const std::string& line) { Logger::log(line, ChatCoordinator::logFile); }

// Does nothing when no token is pending. A failed registration is only logged, so it does not
// disturb the chat.
void chatRegisterPendingPushToken() {
    auto client = services::ChatClient::shared();
    auto token = client->pendingPushToken();
    if (!token) return;
    client->registerDevicePushToken(
        *token, false, [](services::PushTokenRegistrationStatus status, const std::optional<fnd::Error>& error) {
            if (!error) {
                chatCoordinatorLog("**** Sendbird token is successfully registered.");
                return;
            }
            chatCoordinatorLog(std::string("**** Sendbird register token status ") + services::toString(status));
            Logger::logError(*error);
        });
}

// The stack with the first screen of type T left out and `top` on top, or none without such a screen.
template <class T>
std::optional<std::vector<std::shared_ptr<ui::ViewController>>> chatStackReplacing(
    const ui::NavigationController& navigation, const std::shared_ptr<ui::ViewController>& top) {
    // A copy, so the visible stack changes only when the caller applies the result. One screen is
    // removed wherever it lies: A, T, B becomes A, B, top.
    auto stack = navigation.viewControllers();
    auto found =
        std::find_if(stack.begin(), stack.end(), [](const auto& c) { return std::dynamic_pointer_cast<T>(c) != nullptr; });
    if (found == stack.end()) return std::nullopt;
    stack.erase(found);
    stack.push_back(top);
    return stack;
}

} // namespace

ChatCoordinator::ChatCoordinator(const std::shared_ptr<ui::NavigationController>& navigationController,
                                 std::shared_ptr<ChatDIContainer> container)
    : ui::OpenersStackCoordinator<ChatRoute>(navigationController), diContainer(std::move(container)) {}

ChatCoordinator::~ChatCoordinator() {
    chatCoordinatorLog("**** ChatCoordinator deinit");
    services::ChatClient::shared()->disconnectWebSocket({});
}

std::shared_ptr<ChatCoordinator> ChatCoordinator::make(std::shared_ptr<ui::NavigationController> navigationController) {
    // Registered before any screen of this coordinator can be built.
    registerChatResources();
    auto repository = ChatChannelsListSendbirdRepository::make();
    auto container = std::make_shared<ChatDIContainer>(repository);
    return std::make_shared<ChatCoordinator>(std::move(navigationController), std::move(container));
}

// The result may be dropped by the caller, because the completion holds the coordinator until the
// service has answered.
std::shared_ptr<ChatCoordinator> ChatCoordinator::openChat(std::shared_ptr<ui::NavigationController> navigationController) {
    auto coordinator = make(std::move(navigationController));
    coordinator->connectToChatService([coordinator](const ConnectResult& result) { coordinator->handleConnectResult(result); });
    return coordinator;
}

// Needs a coordinator owned by a shared_ptr, as make returns it, because it takes
// shared_from_this. The completion may be empty; otherwise it gets a user or an error on the main
// queue.
void ChatCoordinator::connectToChatService(std::function<void(const ConnectResult& result)> completion) {
    const auto userId = std::to_string(UserSessionManager::shared().identifier());
    // Stays empty without a stored user, and the connection is then tried with the identifier
    // alone.
    std::optional<std::string> accessToken;
    if (auto user = RLM_Utenti::current()) accessToken = user->sendbirdToken();
    auto client = services::ChatClient::shared();
    // Decides only about the log line: connect is called either way, and its answer drives the
    // routing.
    if (auto current = client->currentUser(); current && current->userId == userId)
        chatCoordinatorLog("**** Sendbird user already logged in");
    // The completion holds the coordinator until the chat service answers.
    auto self = std::static_pointer_cast<ChatCoordinator>(shared_from_this());
    client->connect(userId, accessToken,
                    [self, userId, completion = std::move(completion)](const std::optional<services::ChatUser>& user,
                                                                       const std::optional<fnd::Error>& error) {
                        // The completion may change the navigation, which belongs on the main
                        // queue. User and error are copied, since the references may not outlast
                        // the callback.
                        dispatch::Queue::main()->async([self, userId, completion, user, error] {
                            if (error) {
                                if (completion) completion(*error);
                                Logger::logError(*error);
                                return;
                            }
                            chatCoordinatorLog("**** User " + userId + " logged to Sendbird");
                            if (completion) {
                                // An answer with neither user nor error becomes a failure, so the
                                // completion never has to deal with a missing user.
                                if (user) completion(*user);
                                else completion(makeError(ChatError::userNotFound));
                            }
                            // Comes after the completion, so the first screen is already chosen,
                            // and is not reached when the connection failed.
                            chatRegisterPendingPushToken();
                        });
                    });
}

// A failure leaves the navigation as it was and shows only the toast.
void ChatCoordinator::handleConnectResult(const ConnectResult& result) {
    if (result.isFailure()) {
        ToastPresenter::shared()->show(chatErrorToastText(result.error()), ToastStyle::error);
        return;
    }
    routeAfterLogin(result.value());
}

// Only the value true, in any case, opens the list: "TRUE" does, while "1", an empty value or a
// missing key leads to the profile, filled with the user's present picture and nickname.
void ChatCoordinator::routeAfterLogin(const services::ChatUser& user) {
    auto complete = user.metaData.find("isProfileComplete");
    std::string value = complete == user.metaData.end() ? "" : complete->second;
    // The unsigned char parameter matters, as tolower is undefined for negative values other than
    // EOF.
    std::transform(value.begin(), value.end(), value.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (complete != user.metaData.end() && value == "true") trigger(ChatRoute::list());
    else trigger(ChatRoute::profile(user.profileURL, user.nickname, true));
}

// Builds a new screen for each forward route. A route without the channel or image URL its screen
// needs gives no transition, so the container is not called for it.
ui::Transition ChatCoordinator::prepareTransition(ChatRoute route) {
    auto navigation = std::dynamic_pointer_cast<ui::NavigationController>(rootViewController());
    switch (route.kind) {
    case ChatRoute::Kind::profile:
        return ui::Transition::push(diContainer->makeChatProfileController(strongRouter(), route.imageProfileURL, route.nickname,
                                                                           route.afterDoneHasToDismiss));
    case ChatRoute::Kind::list: {
        auto list = diContainer->makeChatChannelsListController(strongRouter());
        if (navigation)
            if (auto stack = chatStackReplacing<ChatProfileViewController>(*navigation, list))
                return ui::Transition::set(*stack, true);
        return ui::Transition::push(list);
    }
    case ChatRoute::Kind::back: return ui::Transition::pop();
    case ChatRoute::Kind::dismissModal: return ui::Transition::dismiss();
    case ChatRoute::Kind::chat: {
        if (!route.channel) return ui::Transition::none();
        auto conversation = diContainer->makeChannelChatController(strongRouter(), route.channel);
        // From the new chat, the conversation takes its place: back leads below it.
        if (navigation)
            if (auto stack = chatStackReplacing<CreateNewChatController>(*navigation, conversation))
                return ui::Transition::set(*stack, true);
        // The usual way from a row of the list: the stack holds no new chat, so back returns to
        // the list.
        return ui::Transition::push(conversation);
    }
    case ChatRoute::Kind::newChat: return ui::Transition::push(diContainer->makeCreateNewChatController(strongRouter()));
    case ChatRoute::Kind::channelInfo:
        if (!route.channel) return ui::Transition::none();
        return ui::Transition::push(diContainer->makeChatChannelDetailInfoController(strongRouter(), route.channel));
    case ChatRoute::Kind::reportUser:
        if (!route.channel) return ui::Transition::none();
        return ui::Transition::push(diContainer->makeChatReportUserController(strongRouter(), route.channel));
    case ChatRoute::Kind::preview:
        // This screen, the image detail and the camera are presented over the stack, so
        // dismissModal closes them, while back pops a pushed screen.
        return ui::Transition::present(diContainer->makeChatImagePreviewController(strongRouter(), route.image, route.onConfirm));
    case ChatRoute::Kind::imageDetail:
        if (!route.imageURL) return ui::Transition::none();
        return ui::Transition::present(diContainer->makeChatDetailImageController(strongRouter(), *route.imageURL));
    case ChatRoute::Kind::camera:
        return ui::Transition::present(diContainer->makeChatCameraController(strongRouter(), route.onCapture));
    }
    // A kind that matches no case leaves the screen unchanged.
    return ui::Transition::none();
}

} // namespace drovo
