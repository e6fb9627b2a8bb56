/*
 * Serves one conversation by mapping a collection manager's raw messages into ChatMessage values
 * and by calling the chat client directly to delete and send. make wires the manager's list
 * through the mapping into a behavior relay, so a new subscriber of messages() gets the latest
 * list at once. Starting, paging and marking as read pass straight to the manager. The send
 * methods return streams that start the send on subscription and deliver a failure as an ordinary
 * element, not as a stream error. Without a group channel, sending and deleting give an error,
 * while the channel's type and properties fall back to defaults.
 */
#include "Core/Scenes/Chat/Conversation/ChatMessagesSendbirdRepository.hpp"

#include "Core/Scenes/Chat/Conversation/ChatMessageCollectionManager.hpp"
#include "Core/Scenes/Chat/Model/ChatError.hpp"
#include "Core/Scenes/Chat/Model/ChatMessageMapping.hpp"
#include "Core/Scenes/Chat/Model/ChatMessagePayloads.hpp"
#include "Platform/Foundation/UUID.hpp"
#include "Platform/Rx/BehaviorRelay.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/Rx/Observable.hpp"
#include "Platform/Rx/PublishRelay.hpp"
#include "Platform/Services/ChatClient.hpp"
#include "Platform/UI/Bitmap.hpp"
#include "Platform/UI/ImageCodec.hpp"

namespace drovo {

// The interfaces' destructors are defined once here; every implementation's own destructor calls
// them and needs them to link.
ChatMessagesRepository::~ChatMessagesRepository() = default;
ChatMessageSenderRepository::~ChatMessageSenderRepository() = default;

// Members are destroyed in reverse order, so the dispose bag ends the subscription before the
// manager and the messages relay go.
struct ChatMessagesSendbirdRepository::State {
    rx::BehaviorRelay<std::vector<ChatMessage>> messages{std::vector<ChatMessage>{}};
    std::shared_ptr<ChatMessageCollectionManager> collectionManager;
    rx::DisposeBag disposeBag;
    ChatChannelInterfacePtr channel;
    services::ChatGroupChannelPtr groupChannel;
};

// The wiring is done here and not in the constructor, because a weak pointer to the repository
// exists only once a shared_ptr owns it. It is in place before a caller can reach startMessages,
// so the first published list is not missed.
std::shared_ptr<ChatMessagesSendbirdRepository> ChatMessagesSendbirdRepository::make(ChatChannelInterfacePtr channel) {
    auto repository = std::shared_ptr<ChatMessagesSendbirdRepository>(new ChatMessagesSendbirdRepository(std::move(channel)));
    std::weak_ptr<ChatMessagesSendbirdRepository> weak = repository;
    // The subscriber holds a copy of the relay and the mapping a weak pointer. A strong pointer to
    // the repository in either would close a cycle through its own dispose bag, and it would never
    // be destroyed.
    auto relay = repository->state_->messages;
    repository->state_->collectionManager->messagesSubject()
        .asObservable()
        .map([weak](const std::vector<services::ChatBaseMessage>& list) {
            auto self = weak.lock();
            // With the repository gone or no group channel, messages are still mapped, but their
            // status is unknown.
            auto group = self ? self->state_->groupChannel : nullptr;
            std::vector<ChatMessage> mapped;
            mapped.reserve(list.size());
            for (const auto& message : list) {
                // A send that failed is not in the conversation: it would read as sent, and its text
                // goes back to where it was typed.
                if (message.sendingStatus == services::ChatSendingStatus::failed) continue;
                mapped.push_back(makeChatMessage(message, group ? messageStatus(*group, message) : ChatMessageStatus::unknown));
            }
            return mapped;
        })
        .subscribe([relay](const std::vector<ChatMessage>& mapped) { relay.accept(mapped); })
        .disposed(repository->state_->disposeBag);
    return repository;
}

ChatMessagesSendbirdRepository::ChatMessagesSendbirdRepository(ChatChannelInterfacePtr channel)
    : state_(std::make_unique<State>()) {
    state_->channel = channel;
    if (channel) state_->groupChannel = asGroupChannel(*channel);
    // The move comes last because the two statements above still need the pointer.
    state_->collectionManager = ChatMessageCollectionManager::make(std::move(channel));
}

ChatMessagesSendbirdRepository::~ChatMessagesSendbirdRepository() = default;

const std::shared_ptr<ChatMessageCollectionManager>& ChatMessagesSendbirdRepository::collectionManager() const {
    return state_->collectionManager;
}

rx::BehaviorRelay<std::vector<ChatMessage>> ChatMessagesSendbirdRepository::messages() const { return state_->messages; }

rx::Observable<ChatGroupProperties> ChatMessagesSendbirdRepository::channelUpdates() const {
    return state_->collectionManager->groupPropertyToUpdateRelay().asObservable();
}

void ChatMessagesSendbirdRepository::startMessages(StartCompletion completion) {
    state_->collectionManager->startCollection(std::move(completion));
}

void ChatMessagesSendbirdRepository::loadPreviousMessagesPage() { state_->collectionManager->loadPreviousPage(); }
void ChatMessagesSendbirdRepository::loadNextMessagesPage() { state_->collectionManager->loadNextPage(); }
void ChatMessagesSendbirdRepository::markAsRead() { state_->collectionManager->markAsRead(); }

ChatChannelType ChatMessagesSendbirdRepository::retrieveChannelType() const {
    // A channel that is not a group channel is reported as a user channel, so callers get no
    // separate sign that the group is missing.
    if (!state_->groupChannel) return ChatChannelType::user;
    return ChatChannel(*state_->groupChannel).channelType;
}

ChatChannelInterfacePtr ChatMessagesSendbirdRepository::retrieveChannel() const { return state_->channel; }

ChatGroupProperties ChatMessagesSendbirdRepository::retrieveChannelProperties() const {
    if (!state_->groupChannel) return ChatGroupProperties{};
    return groupProperties(*state_->groupChannel);
}

void ChatMessagesSendbirdRepository::deleteMessage(std::int64_t messageId, DeleteCompletion completion) {
    // The completion runs before this method returns in this case. Otherwise it goes to the
    // client, and the list is not touched here.
    if (!state_->groupChannel) {
        if (completion) completion(chatGenericError());
        return;
    }
    services::ChatClient::shared()->deleteMessage(*state_->groupChannel, messageId, std::move(completion));
}

// Fits the size within 1000 by 1000 and keeps its proportions, without enlarging: 800 x 600 stays,
// 4000 x 3000 becomes 1000 x 750, and 3000 x 4000 becomes 750 x 1000. A square takes the last
// branch, so 2000 x 2000 gives 1000 x 1000. Zero sizes return at the first test, so neither
// division can have a zero divisor.
services::ChatThumbnailSize ChatMessagesSendbirdRepository::thumbnailSize(double width, double height) {
    if (width <= 1000 && height <= 1000) return {width, height};
    if (width > height) return {1000, height * 1000 / width};
    return {width * 1000 / height, 1000};
}

namespace {

// Gives a failure known before sending the same shape as a finished send, one element and then
// completion, so callers handle both in one place.
rx::Observable<ChatSendResult> chatRepositoryFailure(fnd::Error error) {
    return rx::Observable<ChatSendResult>::create([error](const rx::Observer<ChatSendResult>& observer) {
        observer.onNext(error);
        observer.onCompleted();
        return rx::Disposable::empty();
    });
}

// The service's completion ends the stream with its outcome.
services::ChatClient::SendCompletion chatRepositoryFinish(const rx::Observer<ChatSendResult>& observer) {
    // The observer is captured by copy, so it outlives the subscribe call and is there when the
    // client answers. The sent message itself is ignored; only the error, or its absence, is
    // passed on.
    return [observer](const std::optional<services::ChatBaseMessage>&, const std::optional<fnd::Error>& error) {
        observer.onNext(error);
        observer.onCompleted();
    };
}

} // namespace

rx::Observable<ChatSendResult> ChatMessagesSendbirdRepository::sendMessage(const std::string& text) {
    std::weak_ptr<ChatMessagesSendbirdRepository> weak = weak_from_this();
    // The body runs for each subscription, so subscribing twice sends the text twice. The
    // repository is held weakly: if it is gone by then, the stream reports channelNotFound.
    return rx::Observable<ChatSendResult>::create([weak, text](const rx::Observer<ChatSendResult>& observer) {
        auto self = weak.lock();
        if (!self || !self->state_->groupChannel) {
            observer.onNext(makeError(ChatError::channelNotFound));
            observer.onCompleted();
            return rx::Disposable::empty();
        }
        services::ChatClient::shared()->sendUserMessage(*self->state_->groupChannel, text, chatRepositoryFinish(observer));
        return rx::Disposable::empty();
    });
}

// Shared last step of sendImage and sendAudio. The parameters are copied into the stream, and the
// channel is looked up only on subscription, even if the caller checked it earlier.
rx::Observable<ChatSendResult> ChatMessagesSendbirdRepository::sendFile(services::ChatFileMessageParams params) {
    std::weak_ptr<ChatMessagesSendbirdRepository> weak = weak_from_this();
    return rx::Observable<ChatSendResult>::create([weak, params](const rx::Observer<ChatSendResult>& observer) {
        auto self = weak.lock();
        if (!self || !self->state_->groupChannel) {
            observer.onNext(makeError(ChatError::channelNotFound));
            observer.onCompleted();
            return rx::Disposable::empty();
        }
        services::ChatClient::shared()->sendFileMessage(*self->state_->groupChannel, params, chatRepositoryFinish(observer));
        return rx::Disposable::empty();
    });
}

rx::Observable<ChatSendResult> ChatMessagesSendbirdRepository::sendImage(const ui::ImagePtr& image,
                                                                         const std::optional<std::string>& caption) {
    // The checks and the PNG encoding run during the call, not on subscription. Testing the
    // channel first avoids encoding an image that cannot be sent.
    if (!state_->groupChannel) return chatRepositoryFailure(makeError(ChatError::channelNotFound));
    if (!image || !image->bitmap()) return chatRepositoryFailure(makeError(ChatError::invalidImageMessage));
    auto png = ui::ImageCodec::encodePNG(*image->bitmap());
    if (png.isFailure()) return chatRepositoryFailure(makeError(ChatError::invalidImageMessage));
    services::ChatFileMessageParams params;
    params.file = png.value();
    params.thumbnailSizes = {thumbnailSize(image->size().width, image->size().height)};
    params.mimeType = "image";
    params.customType = toRaw(ChatSendbirdCustomPayloadType::multimedia);
    ChatFileMessagePayload payload;
    payload.type = static_cast<std::int64_t>(ChatSendbirdMessageType::image);
    // An empty caption is treated like none, and the payload's field stays unset.
    if (caption && !caption->empty()) payload.mediaCaption = caption;
    params.data = encodeFilePayload(payload);
    return sendFile(std::move(params));
}

// Nothing is checked here: a missing channel shows up as channelNotFound when the stream is
// subscribed, and the bytes and duration are passed on as given.
rx::Observable<ChatSendResult> ChatMessagesSendbirdRepository::sendAudio(const fnd::Data& data, std::int64_t duration) {
    services::ChatFileMessageParams params;
    params.file = data;
    params.mimeType = "audio";
    params.customType = toRaw(ChatSendbirdCustomPayloadType::multimedia);
    // A fresh UUID keeps the names of two recordings apart. It is made once per call, so
    // subscribing again to the same stream reuses the name.
    params.fileName = fnd::UUID().uuidString() + ".m4a";
    ChatFileMessagePayload payload;
    payload.type = static_cast<std::int64_t>(ChatSendbirdMessageType::audio);
    payload.mediaDuration = duration;
    params.data = encodeFilePayload(payload);
    return sendFile(std::move(params));
}

} // namespace drovo
