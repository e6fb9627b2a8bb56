/*
 * Forwards each conversation action to the repository behind it and wires the whole set together
 * in one factory. Reading, paging, marking as read and deleting go to the messages repository,
 * while text, image and audio sends go to the sender repository. Results come back as observables,
 * plain values or a completion, and no use case keeps state beyond its repository pointer. That
 * pointer is used without a check, so it has to be set before the first execute.
 */
#include "Core/Scenes/Chat/Conversation/ChatChannelsUseCases.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/Observable.hpp"

namespace drovo {

// The error is caught after the map, where the stream already carries results, so list and failure
// share one type. The replacement stream holds a single value and then completes: after a failure
// the subscriber gets no more lists and has to call execute again.
rx::Observable<ChatMessagesResult> ChatChannelsObserveMessagesUseCase::execute() const {
    return repository->messages()
        .asObservable()
        .map([](const std::vector<ChatMessage>& messages) { return ChatMessagesResult(messages); })
        .catchError([](const fnd::Error& error) { return rx::Observable<ChatMessagesResult>::just(ChatMessagesResult(error)); });
}

// The lambda copies the shared pointer, so the repository stays alive until the task has run even
// if this use case is gone by then.
void ChatChannelsLoadMessagesUseCase::execute() const {
    // Nothing waits for the start: the list reports what it brings.
    dispatch::Queue::global()->async([repository = repository] { repository->startMessages({}); });
}

rx::Observable<ChatGroupProperties> ChatChannelsObserveChannelChangesUseCase::execute() const {
    return repository->channelUpdates();
}

rx::Observable<ChatSendResult> ChatChannelsSendMessageUseCase::execute(const std::string& text) const {
    return repository->sendMessage(text);
}

void ChatChannelsLoadPreviousMessagesPageUseCase::execute() const { repository->loadPreviousMessagesPage(); }
void ChatChannelsLoadNextMessagesPageUseCase::execute() const { repository->loadNextMessagesPage(); }
void ChatChannelsMarkAsReadUseCase::execute() const { repository->markAsRead(); }
ChatChannelType ChatChannelsGetChannelTypeUseCase::execute() const { return repository->retrieveChannelType(); }

rx::Observable<ChatSendResult> ChatChannelsSendImageMessageUseCase::execute(const ui::ImagePtr& image,
                                                                            const std::optional<std::string>& caption) const {
    return repository->sendImage(image, caption);
}

rx::Observable<ChatSendResult> ChatChannelsSendAudioMessageUseCase::execute(const fnd::Data& data, std::int64_t duration) const {
    return repository->sendAudio(data, duration);
}

ChatChannelInterfacePtr ChatChannelsGetChannelInterfaceUseCase::execute() const { return repository->retrieveChannel(); }
ChatGroupProperties ChatChannelsRetrieveChannelPropertiesUseCase::execute() const {
    return repository->retrieveChannelProperties();
}

// The completion is taken by value and moved on, so this use case keeps no copy of it.
void ChatChannelsDeleteMessageUseCase::execute(std::int64_t messageId,
                                               ChatMessagesRepository::DeleteCompletion completion) const {
    repository->deleteMessage(messageId, std::move(completion));
}

// Fills each member by hand. A use case added to the class needs its own line here, or its
// repository stays null and its first execute dereferences it.
std::shared_ptr<ChatChannelsUseCases> ChatChannelsUseCases::make(const std::shared_ptr<ChatMessagesRepository>& repository,
                                                                 const std::shared_ptr<ChatMessageSenderRepository>& sender,
                                                                 std::shared_ptr<ChatChannelNavigationUseCase> navigation) {
    auto useCases = std::make_shared<ChatChannelsUseCases>();
    useCases->observeMessagesUseCase.repository = repository;
    useCases->loadMessagesUseCase.repository = repository;
    useCases->observeChannelChangesUseCase.repository = repository;
    // The three send use cases take the sender; the others with a repository take the messages
    // repository.
    useCases->sendMessageUseCase.repository = sender;
    useCases->loadPreviousPageUseCase.repository = repository;
    useCases->loadNextPageUseCase.repository = repository;
    useCases->markAsReadUseCase.repository = repository;
    useCases->navigationUseCase = std::move(navigation);
    useCases->getChannelTypeUseCase.repository = repository;
    useCases->sendImageMessageUseCase.repository = sender;
    useCases->sendAudioMessageUseCase.repository = sender;
    useCases->getChannelInterfaceUseCase.repository = repository;
    useCases->retrieveChannelPropertiesUseCase.repository = repository;
    useCases->deleteMessageUseCase.repository = repository;
    return useCases;
}

} // namespace drovo
