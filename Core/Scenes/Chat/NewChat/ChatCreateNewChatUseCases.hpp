#pragma once
// The new chat's use cases: the possible recipients gathered from the
// channels repository, opening a one-to-one channel, the current chat user's
// identifier and the navigation to the opened conversation.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Chat/ChatRoute.hpp"
#include "Core/Scenes/Chat/NewChat/ChatCreateNewChatRepository.hpp"
#include "Core/Scenes/Chat/NewChat/ChatPossibleChatRecipient.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class ChatChannelsRepository;
struct ChatChannel;

struct CreateNewChatNavigationAction {
    enum class Kind { goToChat };
    Kind kind = Kind::goToChat;
    ChatChannelInterfacePtr channel;
    static CreateNewChatNavigationAction goToChat(ChatChannelInterfacePtr with) { return {Kind::goToChat, std::move(with)}; }
};

// Every person met in a non-verified channel except the current user, once;
// name and picture from the first channel met in; sorted by the first shared
// league channel (none first), then by name, comparing code points after NFC.
CORE_EXPORT std::vector<ChatPossibleChatRecipient> chatPossibleRecipients(const std::vector<ChatChannel>& channels,
                                                                          const std::string& currentUserId);

class CORE_EXPORT ChatCreateNewChatObserveChannelsMembersUseCase {
public:
    explicit ChatCreateNewChatObserveChannelsMembersUseCase(std::shared_ptr<ChatChannelsRepository> repository)
        : repository(std::move(repository)) {}
    // The recipients of the current list, then of every change; a failing
    // channel stream gives one failure and ends.
    rx::Observable<fnd::Result<std::vector<ChatPossibleChatRecipient>>> execute(const std::string& currentUserId) const;
    std::shared_ptr<ChatChannelsRepository> repository;
};

class CORE_EXPORT ChatCreateNewChatNavigationUseCase {
public:
    explicit ChatCreateNewChatNavigationUseCase(ui::StrongRouter<ChatRoute> router) : router(std::move(router)) {}
    void execute(const CreateNewChatNavigationAction& action);
    ui::StrongRouter<ChatRoute> router;
};

class CORE_EXPORT ChatCreateNewChatCreateGroupUseCase {
public:
    explicit ChatCreateNewChatCreateGroupUseCase(std::shared_ptr<ChatCreateNewChatRepository> repository)
        : repository(std::move(repository)) {}
    void execute(const std::string& otherUserId, ChatCreateNewChatRepository::CreateCompletion completion) const {
        repository->createGroup(otherUserId, std::move(completion));
    }
    std::shared_ptr<ChatCreateNewChatRepository> repository;
};

class CORE_EXPORT ChatCreateNewChatRetrieveCurrentUserIdUseCase {
public:
    explicit ChatCreateNewChatRetrieveCurrentUserIdUseCase(std::shared_ptr<ChatCreateNewChatRepository> repository)
        : repository(std::move(repository)) {}
    void execute(const ChatCreateNewChatRepository::UserIdCompletion& completion) const {
        repository->retrieveCurrentUserId(completion);
    }
    std::shared_ptr<ChatCreateNewChatRepository> repository;
};

class CORE_EXPORT ChatCreateNewChatUseCases {
public:
    ChatCreateNewChatUseCases(std::shared_ptr<ChatCreateNewChatObserveChannelsMembersUseCase> observe,
                              std::shared_ptr<ChatCreateNewChatNavigationUseCase> navigation,
                              std::shared_ptr<ChatCreateNewChatCreateGroupUseCase> createGroup,
                              std::shared_ptr<ChatCreateNewChatRetrieveCurrentUserIdUseCase> retrieveUserId)
        : observeChannelsMembersUseCase(std::move(observe)),
          navigationUseCase(std::move(navigation)),
          createGroupUseCase(std::move(createGroup)),
          retrieveUserIdUseCase(std::move(retrieveUserId)) {}

    const std::shared_ptr<ChatCreateNewChatObserveChannelsMembersUseCase> observeChannelsMembersUseCase;
    const std::shared_ptr<ChatCreateNewChatNavigationUseCase> navigationUseCase;
    const std::shared_ptr<ChatCreateNewChatCreateGroupUseCase> createGroupUseCase;
    const std::shared_ptr<ChatCreateNewChatRetrieveCurrentUserIdUseCase> retrieveUserIdUseCase;
};

} // namespace drovo
