#pragma once
// The chat, as the shell and the push routes open it.
#include <functional>
#include <memory>

#include "CoreExport.hpp"

namespace ui {
class NavigationController;
class ViewController;
} // namespace ui

namespace drovo {

// Connects to the chat service and pushes the channels.
CORE_EXPORT void openChatChannels(const std::shared_ptr<ui::NavigationController>& navigation);
// What a chat push runs: connects, then shows the channels in the navigation.
CORE_EXPORT std::function<void()> chatPushConnection(const std::shared_ptr<ui::NavigationController>& navigation);
// Whether the screen is the list of the chat's channels.
CORE_EXPORT bool isChatChannelsScreen(const std::shared_ptr<ui::ViewController>& screen);

} // namespace drovo
