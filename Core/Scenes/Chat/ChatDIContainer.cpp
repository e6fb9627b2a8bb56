#include "Core/Scenes/Chat/ChatDIContainer.hpp"

#include "Core/Scenes/Chat/Channels/ChatChannelsListController.hpp"
#include "Core/Scenes/Chat/Channels/ChatChannelsListUseCases.hpp"
#include "Core/Scenes/Chat/Channels/ChatChannelsListViewModel.hpp"
#include "Core/Scenes/Chat/Conversation/ChannelChatController.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessagePlayer.hpp"
#include "Core/Scenes/Chat/Conversation/ChatMessagesSendbirdRepository.hpp"
#include "Core/Scenes/Chat/Profile/ChatProfileUseCases.hpp"
#include "Core/Scenes/Chat/Profile/ChatProfileViewController.hpp"
#include "Core/Scenes/Chat/Profile/ChatProfileViewModel.hpp"
#include "Core/Scenes/Chat/Profile/ChatSendbirdChatProfileRepository.hpp"

namespace drovo {

ChatDIContainer::ChatDIContainer(std::shared_ptr<ChatChannelsRepository> repository)
    : sharedChannelsRepository(std::move(repository)) {}

ChatDIContainer::~ChatDIContainer() = default;

std::shared_ptr<ChatChannelsListUseCases> ChatDIContainer::makeChatChannelsListUseCases(ui::StrongRouter<ChatRoute> router) const {
    return std::make_shared<ChatChannelsListUseCases>(
        std::make_shared<ChatChannelsListObserveChannelsListUseCase>(sharedChannelsRepository),
        std::make_shared<ChatChannelsListLoadChannelsListUseCase>(sharedChannelsRepository),
        std::make_shared<ChatChannelsListRetrieveChannelByIdUseCase>(sharedChannelsRepository),
        std::make_shared<ChatChannelsListNavigationUseCase>(std::move(router)),
        std::make_shared<ChatChannelsListRetrieveCurrentUserInformationUseCase>(sharedChannelsRepository));
}

std::shared_ptr<ui::ViewController> ChatDIContainer::makeChatChannelsListController(ui::StrongRouter<ChatRoute> router) const {
    auto viewModel = std::make_shared<ChatChannelsListViewModel>(makeChatChannelsListUseCases(std::move(router)));
    return std::make_shared<ChatChannelsListController>(std::move(viewModel));
}

std::shared_ptr<ui::ViewController> ChatDIContainer::makeChannelChatController(ui::StrongRouter<ChatRoute> router,
                                                                               ChatChannelInterfacePtr channel) const {
    auto repository = ChatMessagesSendbirdRepository::make(std::move(channel));
    auto useCases = ChatChannelsUseCases::make(repository, repository, std::make_shared<ChatChannelNavigationUseCase>(std::move(router)));
    auto viewModel = std::make_shared<ChannelChatViewModel>(std::move(useCases), std::make_shared<ChatAudioMessagePlayer>());
    return std::make_shared<ChannelChatController>(std::move(viewModel));
}

std::shared_ptr<ui::ViewController> ChatDIContainer::makeChatProfileController(ui::StrongRouter<ChatRoute> router,
                                                                               std::optional<std::string> imageProfileURL,
                                                                               std::string nickname,
                                                                               bool afterDoneHasToDismiss) const {
    auto repository = std::make_shared<ChatSendbirdChatProfileRepository>();
    auto useCases = std::make_shared<ChatProfileUseCases>(std::make_shared<ChatProfileSendUpdatesUseCase>(repository),
                                                          std::make_shared<ChatProfileNavigationUseCase>(std::move(router)));
    auto viewModel = std::make_shared<ChatProfileViewModel>(std::move(useCases), std::move(imageProfileURL), std::move(nickname),
                                                            afterDoneHasToDismiss);
    return std::make_shared<ChatProfileViewController>(std::move(viewModel));
}

} // namespace drovo
