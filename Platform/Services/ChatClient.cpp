#include "Platform/Services/ChatClient.hpp"

#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/Services/RecordingChatClient.hpp"

namespace services {

namespace {
fnd::SharedInstance<ChatClient>& chatClientInstance() {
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
    return "error";
}

ChatClient::~ChatClient() = default;

std::shared_ptr<ChatClient> ChatClient::shared() { return chatClientInstance().get(); }

void ChatClient::setShared(std::shared_ptr<ChatClient> instance) {
    chatClientInstance().set(std::move(instance));
}

} // namespace services
