/*
 * Answers settings reads and authorisation requests from one atomic status, which no request here
 * changes. Each call takes a single snapshot of it, so the log line and the queued answer agree
 * even if the status is changed meanwhile.
 */
#include "Platform/Services/LogFileUserNotificationCenter.hpp"

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/ServiceError.hpp"

namespace services {

namespace {

// The switch has no default; the return after it covers a value outside the enumerators, such as
// one cast from an integer.
const char* nameOf(NotificationAuthorizationStatus status) {
    switch (status) {
    case NotificationAuthorizationStatus::notDetermined: return "not determined";
    case NotificationAuthorizationStatus::denied: return "denied";
    case NotificationAuthorizationStatus::authorized: return "authorized";
    case NotificationAuthorizationStatus::provisional: return "provisional";
    case NotificationAuthorizationStatus::ephemeral: return "ephemeral";
    }
    return "unknown";
}

} // namespace

void LogFileUserNotificationCenter::setDelegate(std::weak_ptr<UserNotificationCenterDelegate>) {
    // Nothing is ever delivered, so the delegate is never asked.
    file_->write("user notifications: delegate set");
}

void LogFileUserNotificationCenter::getNotificationSettings(SettingsCompletion completion) {
    const auto status = status_.load();
    file_->write(std::string("user notifications: settings read, ") + nameOf(status));
    if (!completion) return;
    // The status is captured by value, so the completion gets what was logged, not what holds when
    // the queue runs.
    dispatch::Queue::global()->async([completion = std::move(completion), status] {
        NotificationSettings settings;
        settings.authorizationStatus = status;
        completion(settings);
    });
}

void LogFileUserNotificationCenter::requestAuthorization(unsigned options, AuthorizationCompletion completion) {
    const auto status = status_.load();
    const bool undecided = status == NotificationAuthorizationStatus::notDetermined;
    // Once answered, the phone asks no more and answers as the person did.
    const bool granted = !undecided && status != NotificationAuthorizationStatus::denied;
    file_->write("user notifications: authorisation requested (options " + std::to_string(options) + "), " +
                 (undecided ? "not available"
                  : granted ? "granted"
                            : "refused"));
    if (!completion) return;
    dispatch::Queue::global()->async([completion = std::move(completion), undecided, granted] {
        // Only the undecided case carries an error; a denial is a plain false without one, so
        // callers can tell the two apart.
        if (undecided) completion(false, ServiceError::notAvailable("notifiche"));
        else completion(granted, std::nullopt);
    });
}

} // namespace services
