/*
 * Entry points that hide the coordinator and the list controller from callers, who need only the
 * navigation types.
 */
#include "Core/Scenes/Chat/Chat.hpp"

#include "Core/Scenes/Chat/Channels/ChatChannelsListController.hpp"
#include "Core/Scenes/Chat/ChatCoordinator.hpp"

namespace drovo {

void openChatChannels(const std::shared_ptr<ui::NavigationController>& navigation) { ChatCoordinator::openChat(navigation); }

// The coordinator is made here, before the push runs; the returned function keeps it alive and
// connects again on each call.
std::function<void()> chatPushConnection(const std::shared_ptr<ui::NavigationController>& navigation) {
    auto coordinator = ChatCoordinator::make(navigation);
    return [coordinator] {
        coordinator->connectToChatService(
            [coordinator](const ChatCoordinator::ConnectResult& result) { coordinator->handleConnectResult(result); });
    };
}

// A null screen gives false.
bool isChatChannelsScreen(const std::shared_ptr<ui::ViewController>& screen) {
    return std::dynamic_pointer_cast<ChatChannelsListController>(screen) != nullptr;
}

} // namespace drovo
