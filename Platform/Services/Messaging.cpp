#include "Platform/Services/Messaging.hpp"

#include <mutex>

#include "Platform/Services/RecordingMessaging.hpp"

namespace services {

namespace {
std::mutex& sharedMutex() {
    static std::mutex m;
    return m;
}
std::shared_ptr<Messaging>& sharedInstance() {
    static std::shared_ptr<Messaging> instance = std::make_shared<RecordingMessaging>();
    return instance;
}
} // namespace

Messaging::~Messaging() = default;

std::shared_ptr<Messaging> Messaging::shared() {
    std::lock_guard lock(sharedMutex());
    return sharedInstance();
}

void Messaging::setShared(std::shared_ptr<Messaging> instance) {
    std::lock_guard lock(sharedMutex());
    sharedInstance() = instance ? std::move(instance) : std::make_shared<RecordingMessaging>();
}

} // namespace services
