#pragma once
// The entry into the chat and its navigator, on the application's navigation
// stack. Opening the chat builds a channels repository, a container and a
// coordinator, then connects the session's user to the chat service
// (identifier in decimal, the stored user's chat token); on success the
// pending push token is registered and the channel list shows, or the chat
// profile first while the user's metadata "isProfileComplete" is not "true".
// A failure shows a toast. The coordinator lives while a connection is
// pending or a chat screen holds its router; it closes the chat service's
// web socket when it goes. The stack is the opener's and holds the chat's
// screens, which hold the coordinator: it refers to the stack weakly, so a
// stack let go with the chat on it takes screens and coordinator along, and a
// route after that does nothing.
#include <functional>
#include <memory>

#include "Core/Scenes/Chat/ChatDIContainer.hpp"
#include "Core/Scenes/Chat/ChatRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"
#include "Platform/Services/Chat/ChatGroupChannel.hpp"
#include "Platform/UI/OpenersStackCoordinator.hpp"

namespace ui {
class NavigationController;
}

namespace drovo {

class CORE_EXPORT ChatCoordinator : public ui::OpenersStackCoordinator<ChatRoute> {
public:
    static constexpr const char* logFile = "Core/Coordinators/Chat/ChatCoordinator";
    using ConnectResult = fnd::Result<services::ChatUser>;

    ChatCoordinator(const std::shared_ptr<ui::NavigationController>& navigationController,
                    std::shared_ptr<ChatDIContainer> diContainer);
    ~ChatCoordinator() override;

    // The opening's objects, without connecting (the loading screen connects later).
    static std::shared_ptr<ChatCoordinator> make(std::shared_ptr<ui::NavigationController> navigationController);
    // make, then connectToChatService with handleConnectResult.
    static std::shared_ptr<ChatCoordinator> openChat(std::shared_ptr<ui::NavigationController> navigationController);

    // The completion runs once, on the main queue.
    void connectToChatService(std::function<void(const ConnectResult& result)> completion);
    void handleConnectResult(const ConnectResult& result);
    void routeAfterLogin(const services::ChatUser& user);

    ui::Transition prepareTransition(ChatRoute route) override;

    const std::shared_ptr<ChatDIContainer> diContainer;
};

} // namespace drovo
