#include "Platform/Services/LogFileUserNotificationCenter.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/ServiceError.hpp"

namespace services {

void LogFileUserNotificationCenter::setDelegate(std::weak_ptr<UserNotificationCenterDelegate>) {
    // Nothing is ever delivered, so the delegate is never asked.
    file_->write("user notifications: delegate set");
}

void LogFileUserNotificationCenter::getNotificationSettings(SettingsCompletion completion) {
    file_->write("user notifications: settings read, not determined");
    if (!completion) return;
    dispatch::Queue::global()->async([completion = std::move(completion)] { completion(NotificationSettings{}); });
}

void LogFileUserNotificationCenter::requestAuthorization(unsigned options, AuthorizationCompletion completion) {
    file_->write("user notifications: authorisation requested (options " + std::to_string(options) + "), not available");
    if (!completion) return;
    dispatch::Queue::global()->async(
        [completion = std::move(completion)] { completion(false, ServiceError::notAvailable("notifiche")); });
}

} // namespace services
