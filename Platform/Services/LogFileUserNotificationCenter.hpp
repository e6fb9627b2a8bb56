#pragma once
// The program's user-notification centre: no notification system stands
// behind it. The status stays not determined, an authorisation request
// answers not granted with "not available" (off the main queue), and no
// notification is ever delivered. Calls are written to the log file.
#include <memory>

#include "Platform/Services/LogFile.hpp"
#include "Platform/Services/UserNotificationCenter.hpp"

namespace services {

class SERVICES_EXPORT LogFileUserNotificationCenter : public UserNotificationCenter {
public:
    explicit LogFileUserNotificationCenter(std::shared_ptr<LogFile> file) : file_(std::move(file)) {}

    void setDelegate(std::weak_ptr<UserNotificationCenterDelegate> delegate) override;
    void getNotificationSettings(SettingsCompletion completion) override;
    void requestAuthorization(unsigned options, AuthorizationCompletion completion) override;

private:
    std::shared_ptr<LogFile> file_;
};

} // namespace services
