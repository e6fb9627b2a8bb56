/*
 * Gives ChatClient default answers for a client without chat support, and keeps the process-wide
 * instance. The operations do no work: those with a completion post a "not available" error to the
 * main queue, so a caller is never answered from inside its own call, and those that return an
 * object return none. shared and setShared both go through one function-local slot, whose factory
 * makes a RecordingChatClient.
 */
#include "Platform/Services/ChatClient.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/RecordingChatClient.hpp"
#include "Platform/Services/ServiceError.hpp"

namespace services {

namespace {
fnd::SharedInstance<ChatClient>& chatClientInstance() {
    // A function-local static is built on first use, and C++ makes that initialization
    // thread-safe, so callers need no set-up order.
    static fnd::SharedInstance<ChatClient> slot(
        []() -> std::shared_ptr<ChatClient> { return std::make_shared<RecordingChatClient>(); });
    return slot;
}
} // namespace

const char* toString(PushTokenRegistrationStatus status) {
    switch (status) {
    case PushTokenRegistrationStatus::success: return "success";
    case PushTokenRegistrationStatus::pending: return "pending";
    case PushTokenRegistrationStatus::error: return "error";
    }
    // Reached only by a value outside the enumerators, for instance one cast from an integer. With
    // no default case, compilers can warn when a new enumerator is not handled.
    return "error";
}

ChatClient::~ChatClient() = default;

std::shared_ptr<ChatMessageCollection> ChatClient::createMessageCollection(const ChatGroupChannel&, std::int64_t,
                                                                           const ChatMessageListParams&) {
    // Callers must check for null before they start the collection.
    return nullptr;
}

// Returning none tells the caller that there is no pending message to show; the error follows
// separately. The completion is captured by copy because the closure runs after this call has
// returned.
std::optional<ChatBaseMessage> ChatClient::sendUserMessage(const ChatGroupChannel&, const std::string&,
                                                           SendCompletion completion) {
    if (completion)
        dispatch::Queue::main()->async([completion] { completion(std::nullopt, ServiceError::notAvailable("Chat")); });
    return std::nullopt;
}

std::optional<ChatBaseMessage> ChatClient::sendFileMessage(const ChatGroupChannel&, const ChatFileMessageParams&,
                                                           SendCompletion completion) {
    if (completion)
        dispatch::Queue::main()->async([completion] { completion(std::nullopt, ServiceError::notAvailable("Chat")); });
    return std::nullopt;
}

void ChatClient::deleteMessage(const ChatGroupChannel&, std::int64_t, Completion completion) {
    if (completion) dispatch::Queue::main()->async([completion] { completion(ServiceError::notAvailable("Chat")); });
}

void ChatClient::markAsRead(const ChatGroupChannel&, Completion completion) {
    if (completion) dispatch::Queue::main()->async([completion] { completion(ServiceError::notAvailable("Chat")); });
}

namespace {
// Shared by the operations whose completion takes only an error. An empty completion posts
// nothing.
void chatClientNotAvailable(const ChatClient::Completion& completion) {
    if (completion) dispatch::Queue::main()->async([completion] { completion(ServiceError::notAvailable("Chat")); });
}
} // namespace

void ChatClient::createGroupChannel(const ChatGroupChannelCreateParams&, ChannelCompletion completion) {
    if (completion) dispatch::Queue::main()->async([completion] { completion(nullptr, ServiceError::notAvailable("Chat")); });
}

void ChatClient::loadGroupChannels(const ChatGroupChannelMembersQuery&, ChannelsCompletion completion) {
    // Passes none, not an empty list, so a failure can be told from a user without channels.
    if (completion)
        dispatch::Queue::main()->async([completion] { completion(std::nullopt, ServiceError::notAvailable("Chat")); });
}

void ChatClient::getGroupChannel(const std::string&, ChannelCompletion completion) {
    if (completion) dispatch::Queue::main()->async([completion] { completion(nullptr, ServiceError::notAvailable("Chat")); });
}

void ChatClient::setMyPushTriggerOption(const ChatGroupChannel&, ChatPushTriggerOption, Completion completion) {
    chatClientNotAvailable(completion);
}

void ChatClient::blockUser(const std::string&, Completion completion) { chatClientNotAvailable(completion); }

void ChatClient::unblockUser(const std::string&, Completion completion) { chatClientNotAvailable(completion); }

void ChatClient::reportUser(const ChatUserReport&, Completion completion) { chatClientNotAvailable(completion); }

std::shared_ptr<ChatClient> ChatClient::shared() { return chatClientInstance().get(); }

// Code that kept a pointer from an earlier shared() goes on using that instance, so replace it
// before such code runs.
void ChatClient::setShared(std::shared_ptr<ChatClient> instance) { chatClientInstance().set(std::move(instance)); }

} // namespace services
