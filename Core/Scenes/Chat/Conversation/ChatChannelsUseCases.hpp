/*
 * Groups the conversation's actions as small structs, each with one execute method and a shared
 * pointer to the repository it works on. ChatChannelsUseCases holds them as plain members and its
 * factory sets every pointer, so a holder of that object can call any of them directly. Since the
 * structs carry nothing but the pointer, a copy of one acts on the same repository as the
 * original.
 */
#pragma once
// The conversation's use cases, one action each over its repository (or the
// chat router), gathered for the conversation's view model. Only two add
// anything: observing wraps the message lists as results (a failure of the
// stream becomes one failure value), and loading starts the collection on
// a task of its own whose failure is dropped.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Core/Scenes/Chat/ChatChannelNavigationUseCase.hpp"
#include "Core/Scenes/Chat/Conversation/ChatMessagesRepository.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Result.hpp"

namespace drovo {

using ChatMessagesResult = fnd::Result<std::vector<ChatMessage>>;

// Each execute builds a new observable chain over the repository's messages; the struct itself
// holds no subscription, so the caller owns what it subscribes.
struct CORE_EXPORT ChatChannelsObserveMessagesUseCase {
    std::shared_ptr<ChatMessagesRepository> repository;
    rx::Observable<ChatMessagesResult> execute() const;
};
// Returns before the loading has begun. The lists arrive through
// ChatChannelsObserveMessagesUseCase on the same repository, not through this call.
struct CORE_EXPORT ChatChannelsLoadMessagesUseCase {
    std::shared_ptr<ChatMessagesRepository> repository;
    void execute() const;
};
// Passes the repository's stream on as it is: unlike the message stream, an error here is not
// turned into a value and reaches the subscriber as an error.
struct CORE_EXPORT ChatChannelsObserveChannelChangesUseCase {
    std::shared_ptr<ChatMessagesRepository> repository;
    rx::Observable<ChatGroupProperties> execute() const;
};
// Works over the sender repository, not the one the lists are read from. The outcome comes through
// the returned observable.
struct CORE_EXPORT ChatChannelsSendMessageUseCase {
    std::shared_ptr<ChatMessageSenderRepository> repository;
    rx::Observable<ChatSendResult> execute(const std::string& text) const;
};
// Reports nothing to the caller, and the call runs on the caller's thread, with no queue in
// between as there is for the first load.
struct CORE_EXPORT ChatChannelsLoadPreviousMessagesPageUseCase {
    std::shared_ptr<ChatMessagesRepository> repository;
    void execute() const;
};
struct CORE_EXPORT ChatChannelsLoadNextMessagesPageUseCase {
    std::shared_ptr<ChatMessagesRepository> repository;
    void execute() const;
};
struct CORE_EXPORT ChatChannelsMarkAsReadUseCase {
    std::shared_ptr<ChatMessagesRepository> repository;
    void execute() const;
};
struct CORE_EXPORT ChatChannelsGetChannelTypeUseCase {
    std::shared_ptr<ChatMessagesRepository> repository;
    ChatChannelType execute() const;
};
// A missing caption is handed on as an empty optional, which stays distinct from a caption that is
// an empty string.
struct CORE_EXPORT ChatChannelsSendImageMessageUseCase {
    std::shared_ptr<ChatMessageSenderRepository> repository;
    rx::Observable<ChatSendResult> execute(const ui::ImagePtr& image, const std::optional<std::string>& caption) const;
};
struct CORE_EXPORT ChatChannelsSendAudioMessageUseCase {
    std::shared_ptr<ChatMessageSenderRepository> repository;
    rx::Observable<ChatSendResult> execute(const fnd::Data& data, std::int64_t duration) const;
};
struct CORE_EXPORT ChatChannelsGetChannelInterfaceUseCase {
    std::shared_ptr<ChatMessagesRepository> repository;
    ChatChannelInterfacePtr execute() const;
};
// Gives the properties at the time of the call; ChatChannelsObserveChannelChangesUseCase is the
// way to follow later changes.
struct CORE_EXPORT ChatChannelsRetrieveChannelPropertiesUseCase {
    std::shared_ptr<ChatMessagesRepository> repository;
    ChatGroupProperties execute() const;
};
// The completion goes to the repository together with the message id; execute itself returns
// nothing.
struct CORE_EXPORT ChatChannelsDeleteMessageUseCase {
    std::shared_ptr<ChatMessagesRepository> repository;
    void execute(std::int64_t messageId, ChatMessagesRepository::DeleteCompletion completion) const;
};

// A default-constructed object has null repositories and a null navigation pointer, so instances
// should come from make.
class CORE_EXPORT ChatChannelsUseCases {
public:
    // Every use case over the one repository; navigation over the router.
    static std::shared_ptr<ChatChannelsUseCases> make(const std::shared_ptr<ChatMessagesRepository>& repository,
                                                      const std::shared_ptr<ChatMessageSenderRepository>& sender,
                                                      std::shared_ptr<ChatChannelNavigationUseCase> navigation);

    ChatChannelsObserveMessagesUseCase observeMessagesUseCase;
    ChatChannelsLoadMessagesUseCase loadMessagesUseCase;
    ChatChannelsObserveChannelChangesUseCase observeChannelChangesUseCase;
    ChatChannelsSendMessageUseCase sendMessageUseCase;
    ChatChannelsLoadPreviousMessagesPageUseCase loadPreviousPageUseCase;
    ChatChannelsLoadNextMessagesPageUseCase loadNextPageUseCase;
    ChatChannelsMarkAsReadUseCase markAsReadUseCase;
    // The one member held by pointer: it is built elsewhere and handed in complete, while the
    // others are filled here from the repositories.
    std::shared_ptr<ChatChannelNavigationUseCase> navigationUseCase;
    ChatChannelsGetChannelTypeUseCase getChannelTypeUseCase;
    ChatChannelsSendImageMessageUseCase sendImageMessageUseCase;
    ChatChannelsSendAudioMessageUseCase sendAudioMessageUseCase;
    ChatChannelsGetChannelInterfaceUseCase getChannelInterfaceUseCase;
    ChatChannelsRetrieveChannelPropertiesUseCase retrieveChannelPropertiesUseCase;
    ChatChannelsDeleteMessageUseCase deleteMessageUseCase;
};

} // namespace drovo
