/*
 * Push messaging without a service: requests are logged, and both topic calls are refused through
 * one shared helper that queues the error, so a completion runs after the call rather than inside
 * it. The device token is the only state that changes, and a mutex guards it because setter and
 * getter may run on different threads.
 */
#include "Platform/Services/LogFileMessaging.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/ServiceError.hpp"

namespace services {

void LogFileMessaging::answerNotAvailable(Completion completion) const {
    // An empty std::function would throw when invoked on the queue, so nothing is queued without a
    // completion.
    if (!completion) return;
    dispatch::Queue::main()->async(
        [completion = std::move(completion)] { completion(ServiceError::notAvailable("notifiche push")); });
}

void LogFileMessaging::subscribe(const std::string& topic, Completion completion) {
    file_->write("messaging: subscribe to topic " + topic + " (not available)");
    answerNotAvailable(std::move(completion));
}

void LogFileMessaging::unsubscribe(const std::string& topic, Completion completion) {
    file_->write("messaging: unsubscribe from topic " + topic + " (not available)");
    answerNotAvailable(std::move(completion));
}

void LogFileMessaging::setDelegate(std::weak_ptr<MessagingDelegate>) {
    // No registration token ever arrives: there is nothing to tell a delegate.
    file_->write("messaging: delegate set");
}

std::optional<std::string> LogFileMessaging::registrationToken() const { return std::nullopt; }

void LogFileMessaging::setDeviceToken(const fnd::Data& token, DeviceTokenType type) {
    file_->write("messaging: device token " + LogFile::masked(token) + ", type " + std::to_string(static_cast<int>(type)));
    // Taken after the log write, so readers wait only for the assignment.
    std::lock_guard lock(mutex_);
    deviceToken_ = DeviceToken{token, type};
}

std::optional<DeviceToken> LogFileMessaging::deviceToken() const {
    std::lock_guard lock(mutex_);
    return deviceToken_;
}

} // namespace services
