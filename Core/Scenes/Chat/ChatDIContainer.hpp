#pragma once
// Builds the chat's screens with their view models, use cases and
// repositories. One container per opening of the chat, owned by its
// coordinator; the channels repository is the one object the screens of an
// opening share.
#include <memory>
#include <optional>
#include <string>

#include "Core/Scenes/Chat/ChatRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace ui {
class ViewController;
}

namespace drovo {

class ChatChannelsRepository;
class ChatChannelsListUseCases;

class CORE_EXPORT ChatDIContainer {
public:
    explicit ChatDIContainer(std::shared_ptr<ChatChannelsRepository> sharedChannelsRepository);
    ~ChatDIContainer();

    std::shared_ptr<ChatChannelsListUseCases> makeChatChannelsListUseCases(ui::StrongRouter<ChatRoute> router) const;
    std::shared_ptr<ui::ViewController> makeChatChannelsListController(ui::StrongRouter<ChatRoute> router) const;
    // A conversation: its repository, use cases, view model and screen.
    std::shared_ptr<ui::ViewController> makeChannelChatController(ui::StrongRouter<ChatRoute> router,
                                                                  ChatChannelInterfacePtr channel) const;
    std::shared_ptr<ui::ViewController> makeChatProfileController(ui::StrongRouter<ChatRoute> router,
                                                                  std::optional<std::string> imageProfileURL,
                                                                  std::string nickname, bool afterDoneHasToDismiss) const;
    // The new chat over the shared channels repository.
    std::shared_ptr<ui::ViewController> makeCreateNewChatController(ui::StrongRouter<ChatRoute> router) const;
    // The channel information of one channel, over a repository of its own.
    std::shared_ptr<ui::ViewController> makeChatChannelDetailInfoController(ui::StrongRouter<ChatRoute> router,
                                                                            ChatChannelInterfacePtr channel) const;
    // The photo preview (caption, send, cancel) and the full-screen image.
    std::shared_ptr<ui::ViewController> makeChatImagePreviewController(ui::StrongRouter<ChatRoute> router, ui::ImagePtr image,
                                                                       ChatRoute::OnConfirm onConfirm) const;
    std::shared_ptr<ui::ViewController> makeChatDetailImageController(ui::StrongRouter<ChatRoute> router,
                                                                      fnd::URL imageURL) const;
    // The chat camera, handing its photo to `onCapture`.
    std::shared_ptr<ui::ViewController> makeChatCameraController(ui::StrongRouter<ChatRoute> router,
                                                                 ChatRoute::OnCapture onCapture) const;
    // The report form for the other person of a one-to-one channel.
    std::shared_ptr<ui::ViewController> makeChatReportUserController(ui::StrongRouter<ChatRoute> router,
                                                                     ChatChannelInterfacePtr channel) const;

    const std::shared_ptr<ChatChannelsRepository> sharedChannelsRepository;
};

} // namespace drovo
