#pragma once
// The program's cloud messaging: no topic reaches a push service. Each call is
// written to the log file (tokens masked) and topic calls answer "not
// available" on the main queue; there is never a registration token. The
// device token is kept so it can be read back.
#include <memory>
#include <mutex>

#include "Platform/Services/LogFile.hpp"
#include "Platform/Services/Messaging.hpp"

namespace services {

class SERVICES_EXPORT LogFileMessaging : public Messaging {
public:
    explicit LogFileMessaging(std::shared_ptr<LogFile> file) : file_(std::move(file)) {}

    void subscribe(const std::string& topic, Completion completion) override;
    void unsubscribe(const std::string& topic, Completion completion) override;
    void setDelegate(std::weak_ptr<MessagingDelegate> delegate) override;
    std::optional<std::string> registrationToken() const override;
    void setDeviceToken(const fnd::Data& token, DeviceTokenType type) override;
    std::optional<DeviceToken> deviceToken() const override;

private:
    void answerNotAvailable(Completion completion) const;

    std::shared_ptr<LogFile> file_;
    mutable std::mutex mutex_;
    std::optional<DeviceToken> deviceToken_;
};

} // namespace services
