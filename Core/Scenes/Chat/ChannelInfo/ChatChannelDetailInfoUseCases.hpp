/*
 * Gives each thing the screen can ask or do its own small object, so a caller depends on an
 * execute method and not on the repository's interface. Simple values are returned at once,
 * changes and the fetch by id report through a completion, and the two lists come as streams.
 * ChatChannelDetailInfoUseCases bundles them, and its make function gives them all the same
 * repository, so they see the same channel.
 */
#pragma once
// The channel information's use cases, each over the screen's repository
// (one per opening), the navigation to the report form, a conversation or
// back, and the new chat's channel opening for a member's row.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Core/Scenes/Chat/ChannelInfo/ChatChannelDetailInfoRepository.hpp"
#include "Core/Scenes/Chat/ChatRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/Forward.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

// A forward declaration is enough, as this header only keeps and passes shared pointers to the
// type.
class ChatCreateNewChatCreateGroupUseCase;

// A request to leave the screen, handed to ChatChannelDetailInfoNavigationUseCase, which turns it
// into a route.
struct ChatChannelDetailInfoNavigationAction {
    enum class Kind { goToReportUser, goToChat, goBack };
    // The default is the one kind that needs no channel, so a default-made action is complete as
    // it stands.
    Kind kind = Kind::goBack;
    ChatChannelInterfacePtr channel; // goToReportUser, goToChat
};

// Super administrators first, then administrators, then the rest; by title
// inside each (code points after NFC, so upper case first). Stable.
CORE_EXPORT std::vector<ChatChannelDetailInfoChannelMember> sortedChannelMembers(
    std::vector<ChatChannelDetailInfoChannelMember> members);
// Ordered by title alone, with the same normalizing as for members; equal titles keep their order.
CORE_EXPORT std::vector<ChatChannelDetailInfoSharedChannel> sortedSharedChannels(
    std::vector<ChatChannelDetailInfoSharedChannel> channels);

// Common base that only stores the repository, letting the derived use cases inherit its
// constructor.
class CORE_EXPORT ChatChannelDetailInfoRepositoryUseCase {
public:
    // The pointer must not be null, because the derived use cases call through it without
    // checking.
    explicit ChatChannelDetailInfoRepositoryUseCase(std::shared_ptr<ChatChannelDetailInfoRepository> repository)
        : repository(std::move(repository)) {}
    std::shared_ptr<ChatChannelDetailInfoRepository> repository;
};

// Reads the type at once, without a request. With the chat client's repository, verified can also
// mean that there is no group channel.
class CORE_EXPORT ChatChannelDetailInfoRetrieveChannelTypeUseCase : public ChatChannelDetailInfoRepositoryUseCase {
public:
    using ChatChannelDetailInfoRepositoryUseCase::ChatChannelDetailInfoRepositoryUseCase;
    ChatChannelType execute() const { return repository->retrieveChannelType(); }
};

// An empty name is a possible answer, given when no group channel stands behind the channel.
class CORE_EXPORT ChatChannelDetailInfoRetrieveChannelNameUseCase : public ChatChannelDetailInfoRepositoryUseCase {
public:
    using ChatChannelDetailInfoRepositoryUseCase::ChatChannelDetailInfoRepositoryUseCase;
    std::string execute() const { return repository->retrieveChannelName(); }
};

// Reads the mute state from the channel at hand; it does not ask the service.
class CORE_EXPORT ChatChannelDetailInfoRetrieveChannelMuteOptionUseCase : public ChatChannelDetailInfoRepositoryUseCase {
public:
    using ChatChannelDetailInfoRepositoryUseCase::ChatChannelDetailInfoRepositoryUseCase;
    bool execute() const { return repository->retrieveMuteOption(); }
};

// Here false can also mean that the state could not be determined, for instance when no user is
// current.
class CORE_EXPORT ChatChannelDetailInfoRetrieveChannelBlockOptionUseCase : public ChatChannelDetailInfoRepositoryUseCase {
public:
    using ChatChannelDetailInfoRepositoryUseCase::ChatChannelDetailInfoRepositoryUseCase;
    bool execute() const { return repository->retrieveBlockOption(); }
};

// Returns the channel the repository was made with, not the group channel resolved from it. It may
// be null if the repository was given none.
class CORE_EXPORT ChatChannelDetailInfoRetrieveChannelInterfaceUseCase : public ChatChannelDetailInfoRepositoryUseCase {
public:
    using ChatChannelDetailInfoRepositoryUseCase::ChatChannelDetailInfoRepositoryUseCase;
    ChatChannelInterfacePtr execute() const { return repository->channel(); }
};

// Asked when subscribed: one sorted result, then the end. The stream holds
// the use case weakly; gone by then, the result is the generic error.
class CORE_EXPORT ChatChannelDetailInfoRetrieveMembersUseCase
    : public ChatChannelDetailInfoRepositoryUseCase,
      public std::enable_shared_from_this<ChatChannelDetailInfoRetrieveMembersUseCase> {
public:
    using ChatChannelDetailInfoRepositoryUseCase::ChatChannelDetailInfoRepositoryUseCase;
    // Each subscription to the returned stream makes its own request, so subscribing twice asks
    // the repository twice.
    rx::Observable<fnd::Result<std::vector<ChatChannelDetailInfoChannelMember>>> execute() const;
};

// Follows the same rules as the members' use case: asked on subscription, one sorted result, and
// the generic error if the use case is gone by then. It must likewise be owned by a shared_ptr for
// weak_from_this to work.
class CORE_EXPORT ChatChannelDetailInfoRetrieveSharedLeaguesUseCase
    : public ChatChannelDetailInfoRepositoryUseCase,
      public std::enable_shared_from_this<ChatChannelDetailInfoRetrieveSharedLeaguesUseCase> {
public:
    using ChatChannelDetailInfoRepositoryUseCase::ChatChannelDetailInfoRepositoryUseCase;
    rx::Observable<fnd::Result<std::vector<ChatChannelDetailInfoSharedChannel>>> execute() const;
};

// Passes the change on and leaves the outcome to the completion; an empty error there means
// success.
class CORE_EXPORT ChatChannelDetailInfoChangeMuteOptionUseCase : public ChatChannelDetailInfoRepositoryUseCase {
public:
    using ChatChannelDetailInfoRepositoryUseCase::ChatChannelDetailInfoRepositoryUseCase;
    // The flag is the wanted state: true mutes. ChatChannelDetailInfoChangeBlockOptionUseCase
    // takes the present state instead, so the two flags must not be treated alike.
    void execute(bool isMuted, ChatChannelDetailInfoRepository::ErrorCompletion completion) const {
        repository->changeMuteOption(isMuted, std::move(completion));
    }
};

class CORE_EXPORT ChatChannelDetailInfoChangeBlockOptionUseCase : public ChatChannelDetailInfoRepositoryUseCase {
public:
    using ChatChannelDetailInfoRepositoryUseCase::ChatChannelDetailInfoRepositoryUseCase;
    // Pass the state as it is now: for a user who is already blocked, true leads to unblocking.
    void execute(bool isUserBlocked, ChatChannelDetailInfoRepository::ErrorCompletion completion) const {
        repository->changeBlockOption(isUserBlocked, std::move(completion));
    }
};

// Fetches a channel other than the screen's own, for example from a shared channel's channelId,
// which holds its URL.
class CORE_EXPORT ChatChannelDetailInfoRetrieveChannelByIdUseCase : public ChatChannelDetailInfoRepositoryUseCase {
public:
    using ChatChannelDetailInfoRepositoryUseCase::ChatChannelDetailInfoRepositoryUseCase;
    void execute(const std::string& id, ChatChannelDetailInfoRepository::ChannelCompletion completion) const {
        repository->retrieveChannel(id, std::move(completion));
    }
};

// Stands outside the common base because it needs a router and no repository.
class CORE_EXPORT ChatChannelDetailInfoNavigationUseCase {
public:
    explicit ChatChannelDetailInfoNavigationUseCase(ui::StrongRouter<ChatRoute> router) : router(std::move(router)) {}
    // Triggers exactly one route for each of the three kinds.
    void execute(const ChatChannelDetailInfoNavigationAction& action);
    ui::StrongRouter<ChatRoute> router;
};

// The members are const, so a set cannot be rewired once built. It has no constructor of its own
// and is filled by position: inserting or moving a member means changing make in the same way.
class CORE_EXPORT ChatChannelDetailInfoUseCases {
public:
    const std::shared_ptr<ChatChannelDetailInfoRetrieveChannelTypeUseCase> retrieveChannelTypeUseCase;
    const std::shared_ptr<ChatChannelDetailInfoRetrieveChannelNameUseCase> retrieveChannelNameUseCase;
    const std::shared_ptr<ChatChannelDetailInfoRetrieveChannelMuteOptionUseCase> retrieveChannelMuteOptionUseCase;
    const std::shared_ptr<ChatChannelDetailInfoRetrieveChannelBlockOptionUseCase> retrieveChannelBlockOptionUseCase;
    // This and the shared leagues are the two that deliver streams; which one suits the table
    // depends on the channel type.
    const std::shared_ptr<ChatChannelDetailInfoRetrieveMembersUseCase> retrieveMembersChannelUseCase;
    const std::shared_ptr<ChatChannelDetailInfoRetrieveSharedLeaguesUseCase> retrieveSharedLeaguesChannelUseCase;
    const std::shared_ptr<ChatChannelDetailInfoRetrieveChannelInterfaceUseCase> retrieveChannelInterfaceUseCase;
    const std::shared_ptr<ChatChannelDetailInfoChangeMuteOptionUseCase> changeMuteOptionChannelUseCase;
    const std::shared_ptr<ChatChannelDetailInfoChangeBlockOptionUseCase> changeBlockOptionChannelUseCase;
    const std::shared_ptr<ChatChannelDetailInfoNavigationUseCase> navigationUseCase;
    const std::shared_ptr<ChatChannelDetailInfoRetrieveChannelByIdUseCase> retrieveChannelByIdUseCase;
    const std::shared_ptr<ChatCreateNewChatCreateGroupUseCase> createGroupUseCase;

    // Every use case over the one repository; the channel opening over its own.
    static std::shared_ptr<ChatChannelDetailInfoUseCases> make(std::shared_ptr<ChatChannelDetailInfoRepository> repository,
                                                               ui::StrongRouter<ChatRoute> router,
                                                               std::shared_ptr<ChatCreateNewChatCreateGroupUseCase> createGroup);
};

} // namespace drovo
