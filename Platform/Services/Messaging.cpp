#include "Platform/Services/Messaging.hpp"

#include <mutex>

#include "Platform/Services/RecordingMessaging.hpp"

namespace services {

namespace {
std::mutex& messagingMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<Messaging>& messagingInstance() {
    static std::shared_ptr<Messaging> instance = std::make_shared<RecordingMessaging>();
    return instance;
}
} // namespace

Messaging::~Messaging() = default;

std::shared_ptr<Messaging> Messaging::shared() {
    std::lock_guard lock(messagingMutex());
    return messagingInstance();
}

void Messaging::setShared(std::shared_ptr<Messaging> instance) {
    std::lock_guard lock(messagingMutex());
    messagingInstance() = instance ? std::move(instance) : std::make_shared<RecordingMessaging>();
}

} // namespace services
