/*
 * Puts small objects with an execute method between the view model and the repository or router.
 * The repository ones keep no state beyond a shared pointer and forward their arguments as they
 * are, so threads, errors and completion rules are those of the repository behind them. Navigation
 * takes one tagged action and picks the route from its kind. ChatChannelsListUseCases bundles one
 * of each for the view model.
 */
#pragma once
// The channel list's five use cases: four over the channels repository
// (observe, load, a channel by identifier, the current user's picture and
// nickname) and the navigation to a conversation, the profile or a new chat.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Chat/Channels/ChatChannelsRepository.hpp"
#include "Core/Scenes/Chat/ChatRoute.hpp"
#include "CoreExport.hpp"
#include "Platform/UI/Coordinator.hpp"

namespace drovo {

class CORE_EXPORT ChatChannelsListObserveChannelsListUseCase {
public:
    explicit ChatChannelsListObserveChannelsListUseCase(std::shared_ptr<ChatChannelsRepository> repository)
        : repository(std::move(repository)) {}
    rx::Observable<std::vector<ChatChannel>> execute() const;
    std::shared_ptr<ChatChannelsRepository> repository;
};

class CORE_EXPORT ChatChannelsListLoadChannelsListUseCase {
public:
    explicit ChatChannelsListLoadChannelsListUseCase(std::shared_ptr<ChatChannelsRepository> repository)
        : repository(std::move(repository)) {}
    // Returns no list: the channels arrive through the observing use case.
    void execute() const { repository->loadChannels(); }
    std::shared_ptr<ChatChannelsRepository> repository;
};

class CORE_EXPORT ChatChannelsListRetrieveChannelByIdUseCase {
public:
    explicit ChatChannelsListRetrieveChannelByIdUseCase(std::shared_ptr<ChatChannelsRepository> repository)
        : repository(std::move(repository)) {}
    // The completion receives null when the repository finds no channel with this identifier.
    void execute(const std::string& id, std::function<void(ChatChannelInterfacePtr channel)> completion) const {
        repository->retrieveChannel(id, std::move(completion));
    }
    std::shared_ptr<ChatChannelsRepository> repository;
};

class CORE_EXPORT ChatChannelsListRetrieveCurrentUserInformationUseCase {
public:
    explicit ChatChannelsListRetrieveCurrentUserInformationUseCase(std::shared_ptr<ChatChannelsRepository> repository)
        : repository(std::move(repository)) {}
    // The result is either a failure or a pair, picture URL first and nickname second; the URL may
    // be absent.
    void execute(const ChatChannelsRepository::UserInformationCompletion& completion) const {
        repository->retrieveCurrentUserInformation(completion);
    }
    std::shared_ptr<ChatChannelsRepository> repository;
};

// A tagged record: kind decides which of the other fields count, and the rest stay at their
// defaults.
struct ChatChannelsListNavigationAction {
    enum class Kind { goToChat, goToProfile, goToNewChat };
    Kind kind = Kind::goToNewChat;
    // Must be set for goToChat, as execute passes it to the route without a check; the view model
    // drops null channels beforehand.
    ChatChannelInterfacePtr channel;            // goToChat
    std::optional<std::string> imageProfileURL; // goToProfile
    std::string nickname;                       // goToProfile
};

class CORE_EXPORT ChatChannelsListNavigationUseCase {
public:
    explicit ChatChannelsListNavigationUseCase(ui::StrongRouter<ChatRoute> router) : router(std::move(router)) {}
    // Triggers the route in the calling thread, so callers must already be on the main queue.
    void execute(const ChatChannelsListNavigationAction& action);
    ui::StrongRouter<ChatRoute> router;
};

// The view model calls through these pointers without null checks, so all five must be given.
class CORE_EXPORT ChatChannelsListUseCases {
public:
    ChatChannelsListUseCases(std::shared_ptr<ChatChannelsListObserveChannelsListUseCase> observe,
                             std::shared_ptr<ChatChannelsListLoadChannelsListUseCase> load,
                             std::shared_ptr<ChatChannelsListRetrieveChannelByIdUseCase> retrieveById,
                             std::shared_ptr<ChatChannelsListNavigationUseCase> navigation,
                             std::shared_ptr<ChatChannelsListRetrieveCurrentUserInformationUseCase> currentUser)
        : observeChannelsListUseCase(std::move(observe)),
          loadChannelsListUseCase(std::move(load)),
          retrieveChannelByIdUseCase(std::move(retrieveById)),
          chatChannelsNavigationUseCase(std::move(navigation)),
          retrieveCurrentUserInformationUseCase(std::move(currentUser)) {}

    // The pointers are const: the set is fixed once built, and closures may copy a single one to
    // outlive the bundle's owner.
    const std::shared_ptr<ChatChannelsListObserveChannelsListUseCase> observeChannelsListUseCase;
    const std::shared_ptr<ChatChannelsListLoadChannelsListUseCase> loadChannelsListUseCase;
    const std::shared_ptr<ChatChannelsListRetrieveChannelByIdUseCase> retrieveChannelByIdUseCase;
    const std::shared_ptr<ChatChannelsListNavigationUseCase> chatChannelsNavigationUseCase;
    const std::shared_ptr<ChatChannelsListRetrieveCurrentUserInformationUseCase> retrieveCurrentUserInformationUseCase;
};

} // namespace drovo
