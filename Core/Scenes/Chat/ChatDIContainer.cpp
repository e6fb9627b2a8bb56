/*
 * Assembles each chat screen from the inside out: repositories first, then the use cases over
 * them, the view model over the use cases and the controller over the view model. Each screen's
 * router is moved down into its use cases, so a view model navigates through them and is handed no
 * router itself. The methods are const and keep nothing they build, so two calls give two separate
 * screens. The channels repository is the one object that outlives a call, and it goes to the
 * channel list and the new chat alone.
 */
#include "Core/Scenes/Chat/ChatDIContainer.hpp"

#include "Core/Scenes/Chat/Camera/ChatCameraController.hpp"
#include "Core/Scenes/Chat/Camera/ChatCameraViewModel.hpp"
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoController.hpp"
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoUseCases.hpp"
#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoViewModel.hpp"
#include "Core/Scenes/Chat/Channels/ChatChannelsListController.hpp"
#include "Core/Scenes/Chat/Channels/ChatChannelsListUseCases.hpp"
#include "Core/Scenes/Chat/Channels/ChatChannelsListViewModel.hpp"
#include "Core/Scenes/Chat/Conversation/ChannelChatController.hpp"
#include "Core/Scenes/Chat/Conversation/ChatAudioMessagePlayer.hpp"
#include "Core/Scenes/Chat/Conversation/ChatMessagesSendbirdRepository.hpp"
#include "Core/Scenes/Chat/Images/ChatDetailImageController.hpp"
#include "Core/Scenes/Chat/Images/ChatDetailImageViewModel.hpp"
#include "Core/Scenes/Chat/Images/ChatImagePreviewController.hpp"
#include "Core/Scenes/Chat/Images/ChatImagePreviewViewModel.hpp"
#include "Core/Scenes/Chat/NewChat/ChatCreateNewChatUseCases.hpp"
#include "Core/Scenes/Chat/NewChat/CreateNewChatController.hpp"
#include "Core/Scenes/Chat/NewChat/CreateNewChatViewModel.hpp"
#include "Core/Scenes/Chat/Profile/ChatProfileUseCases.hpp"
#include "Core/Scenes/Chat/Profile/ChatProfileViewController.hpp"
#include "Core/Scenes/Chat/Profile/ChatProfileViewModel.hpp"
#include "Core/Scenes/Chat/Profile/ChatSendbirdChatProfileRepository.hpp"
#include "Core/Scenes/Chat/Report/ChatReportRepository.hpp"
#include "Core/Scenes/Chat/Report/ChatReportUseCases.hpp"
#include "Core/Scenes/Chat/Report/ChatReportUserController.hpp"
#include "Core/Scenes/Chat/Report/ChatReportViewModel.hpp"

namespace drovo {

// The repository is stored in a const member, so the container can't switch to another one while
// its screens are open.
ChatDIContainer::ChatDIContainer(std::shared_ptr<ChatChannelsRepository> repository)
    : sharedChannelsRepository(std::move(repository)) {}

// Defined here because the header only forward-declares the chat classes. It releases just the
// container's own share of the repository, which lives on while anything else still holds it.
ChatDIContainer::~ChatDIContainer() = default;

// Public and separate from the controller's method, so the list's use cases can be built without a
// screen. The navigation use case alone takes the router; the other four work on the shared
// repository.
std::shared_ptr<ChatChannelsListUseCases> ChatDIContainer::makeChatChannelsListUseCases(
    ui::StrongRouter<ChatRoute> router) const {
    // C++ leaves the order of these arguments open. That does no harm here because the router is
    // moved in a single argument and the repository is copied in the others.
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
    // The conversation's repository is bound to its channel here, so each opened conversation gets
    // its own and the shared channels repository isn't involved. The channel is moved and must not
    // be used after this line.
    auto repository = ChatMessagesSendbirdRepository::make(std::move(channel));
    // One repository object fills two roles, so it is passed twice as a copy. Moving it in either
    // place could leave the other argument null, since the order of evaluation is open.
    auto useCases =
        ChatChannelsUseCases::make(repository, repository, std::make_shared<ChatChannelNavigationUseCase>(std::move(router)));
    // The audio player is made per conversation, so two conversation screens never work on the
    // same player object.
    auto viewModel = std::make_shared<ChannelChatViewModel>(std::move(useCases), std::make_shared<ChatAudioMessagePlayer>());
    return std::make_shared<ChannelChatController>(std::move(viewModel));
}

std::shared_ptr<ui::ViewController> ChatDIContainer::makeChatProfileController(ui::StrongRouter<ChatRoute> router,
                                                                               std::optional<std::string> imageProfileURL,
                                                                               std::string nickname,
                                                                               bool afterDoneHasToDismiss) const {
    // The profile has its own repository and doesn't touch the shared channels one. The image
    // address may be absent, and afterDoneHasToDismiss is handed to the view model without being
    // looked at here.
    auto repository = std::make_shared<ChatSendbirdChatProfileRepository>();
    auto useCases = std::make_shared<ChatProfileUseCases>(std::make_shared<ChatProfileSendUpdatesUseCase>(repository),
                                                          std::make_shared<ChatProfileNavigationUseCase>(std::move(router)));
    auto viewModel = std::make_shared<ChatProfileViewModel>(std::move(useCases), std::move(imageProfileURL), std::move(nickname),
                                                            afterDoneHasToDismiss);
    return std::make_shared<ChatProfileViewController>(std::move(viewModel));
}

std::shared_ptr<ui::ViewController> ChatDIContainer::makeCreateNewChatController(ui::StrongRouter<ChatRoute> router) const {
    // Kept in a local because creating the group and reading the current user's id must go through
    // the same object. The members to choose from come from the shared channels repository
    // instead.
    auto repository = std::make_shared<ChatSendbirdCreateNewChatRepository>();
    auto useCases = std::make_shared<ChatCreateNewChatUseCases>(
        std::make_shared<ChatCreateNewChatObserveChannelsMembersUseCase>(sharedChannelsRepository),
        std::make_shared<ChatCreateNewChatNavigationUseCase>(std::move(router)),
        std::make_shared<ChatCreateNewChatCreateGroupUseCase>(repository),
        std::make_shared<ChatCreateNewChatRetrieveCurrentUserIdUseCase>(repository));
    return std::make_shared<CreateNewChatController>(std::make_shared<CreateNewChatViewModel>(std::move(useCases)));
}

std::shared_ptr<ui::ViewController> ChatDIContainer::makeChatChannelDetailInfoController(ui::StrongRouter<ChatRoute> router,
                                                                                         ChatChannelInterfacePtr channel) const {
    // The channel ends in this repository. The controller and the view model are given only use
    // cases, so they reach the channel through them.
    auto repository = std::make_shared<ChatSendbirdChatChannelDetailInfoRepository>(std::move(channel));
    // Channel information can create a group too, so it reuses the new chat's use case, over a
    // fresh repository rather than the one of an open new chat screen.
    auto createGroup =
        std::make_shared<ChatCreateNewChatCreateGroupUseCase>(std::make_shared<ChatSendbirdCreateNewChatRepository>());
    auto useCases = ChatChannelDetailInfoUseCases::make(std::move(repository), std::move(router), std::move(createGroup));
    return std::make_shared<ChatChannelDetailInfoController>(
        std::make_shared<ChatChannelDetailInfoViewModel>(std::move(useCases)));
}

std::shared_ptr<ui::ViewController> ChatDIContainer::makeChatReportUserController(ui::StrongRouter<ChatRoute> router,
                                                                                  ChatChannelInterfacePtr channel) const {
    // The two inputs part here: the channel goes to the repository that sends the report, the
    // router to the navigation use case. Neither is needed again, so both are moved.
    auto useCases = std::make_shared<ChatReportUseCases>(
        std::make_shared<ChatReportSendReportUseCases>(std::make_shared<ChatSendbirdChatReportRepository>(std::move(channel))),
        std::make_shared<ChatReportNavigationUseCase>(std::move(router)));
    return std::make_shared<ChatReportUserController>(std::make_shared<ChatReportViewModel>(std::move(useCases)));
}

std::shared_ptr<ui::ViewController> ChatDIContainer::makeChatImagePreviewController(ui::StrongRouter<ChatRoute> router,
                                                                                    ui::ImagePtr image,
                                                                                    ChatRoute::OnConfirm onConfirm) const {
    // Navigation is the preview's only use case. What happens to the photo is decided by
    // onConfirm, which the view model receives together with the image.
    auto useCases =
        std::make_shared<ChatImagePreviewUseCases>(std::make_shared<ChatImagePreviewNavigationUseCase>(std::move(router)));
    auto controller = std::make_shared<ChatImagePreviewController>(
        std::make_shared<ChatImagePreviewViewModel>(std::move(image), std::move(onConfirm), std::move(useCases)));
    // The style must be set before the screen is presented, so it is set here and whoever presents
    // the controller needn't know about it.
    controller->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    return controller;
}

std::shared_ptr<ui::ViewController> ChatDIContainer::makeChatDetailImageController(ui::StrongRouter<ChatRoute> router,
                                                                                   fnd::URL imageURL) const {
    auto useCases =
        std::make_shared<ChatDetailImageUseCases>(std::make_shared<ChatDetailImageNavigationUseCase>(std::move(router)));
    auto controller = std::make_shared<ChatDetailImageController>(
        std::make_shared<ChatDetailImageViewModel>(std::move(imageURL), std::move(useCases)));
    // Differs from the preview and the camera on purpose of the style itself: in UIKit's terms
    // overFullScreen leaves the presenting screen's views in place underneath, while fullScreen
    // takes them away.
    controller->modalPresentationStyle = ui::ModalPresentationStyle::overFullScreen;
    return controller;
}

std::shared_ptr<ui::ViewController> ChatDIContainer::makeChatCameraController(ui::StrongRouter<ChatRoute> router,
                                                                              ChatRoute::OnCapture onCapture) const {
    // As with the preview, the use cases only navigate; the captured photo leaves through
    // onCapture, held by the view model.
    auto useCases = std::make_shared<ChatCameraUseCases>(std::make_shared<ChatCameraNavigationUseCase>(std::move(router)));
    auto controller =
        std::make_shared<ChatCameraController>(std::make_shared<ChatCameraViewModel>(std::move(onCapture), std::move(useCases)));
    controller->modalPresentationStyle = ui::ModalPresentationStyle::fullScreen;
    return controller;
}

} // namespace drovo
