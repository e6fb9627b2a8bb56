#pragma once
// The program's user-notification centre: no notification system stands
// behind it and no notification is ever delivered. Its status is the one the
// program starts it with: not determined (the default) answers an
// authorisation request not granted with "not available", denied answers it
// refused, authorized granted (always off the main queue). Calls are written
// to the log file.
#include <atomic>
#include <memory>

#include "Platform/Services/LogFile.hpp"
#include "Platform/Services/UserNotificationCenter.hpp"

namespace services {

class SERVICES_EXPORT LogFileUserNotificationCenter : public UserNotificationCenter {
public:
    explicit LogFileUserNotificationCenter(
        std::shared_ptr<LogFile> file, NotificationAuthorizationStatus status = NotificationAuthorizationStatus::notDetermined)
        : file_(std::move(file)), status_(status) {}

    void setDelegate(std::weak_ptr<UserNotificationCenterDelegate> delegate) override;
    void getNotificationSettings(SettingsCompletion completion) override;
    void requestAuthorization(unsigned options, AuthorizationCompletion completion) override;

    // The person's answer, as the phone's settings would hold it.
    void setAuthorizationStatus(NotificationAuthorizationStatus status) { status_ = status; }
    NotificationAuthorizationStatus authorizationStatus() const { return status_; }

private:
    std::shared_ptr<LogFile> file_;
    std::atomic<NotificationAuthorizationStatus> status_;
};

} // namespace services
