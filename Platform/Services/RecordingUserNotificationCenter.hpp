#pragma once
// The user-notification centre as the test sets it. The authorisation status
// starts not determined; a request then shows the system prompt and answers
// as scripted ahead, or is held until the test answers as the person. A
// granted request makes the status authorized, a refused one denied (an
// error leaves it undecided). A request with the status decided answers
// without a prompt. The test delivers notifications as the system would:
// presented in the foreground (the delegate's options are recorded) or
// opened by the person. Only an instance owned by a shared_ptr delivers.
// Safe from any thread.
#include <cstddef>
#include <mutex>
#include <vector>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/HeldCalls.hpp"
#include "Platform/Services/UserNotificationCenter.hpp"

namespace services {

class SERVICES_EXPORT RecordingUserNotificationCenter : public UserNotificationCenter,
                                                        public std::enable_shared_from_this<RecordingUserNotificationCenter> {
public:
    struct AuthorizationAnswer {
        bool granted = false;
        std::optional<fnd::Error> error;
    };
    struct Delivery {
        enum class Kind { foreground, opened } kind;
        NotificationResponse response;
        // Foreground: the options the delegate answered (none until it did).
        std::optional<unsigned> presentationOptions;
        // Opened: whether the delegate called its completion handler.
        bool completed = false;
    };

    RecordingUserNotificationCenter();

    void setDelegate(std::weak_ptr<UserNotificationCenterDelegate> delegate) override;
    void getNotificationSettings(SettingsCompletion completion) override;
    void requestAuthorization(unsigned options, AuthorizationCompletion completion) override;

    // -- Authorisation --
    void setAuthorizationStatus(NotificationAuthorizationStatus status);
    NotificationAuthorizationStatus authorizationStatus() const;
    // The next prompts answer this (until changed); none holds them again.
    void scriptAuthorization(std::optional<AuthorizationAnswer> answer);
    // Options of every request so far.
    std::vector<unsigned> authorizationRequests() const;
    // Prompts waiting for the person (the requested options).
    HeldCalls<unsigned, AuthorizationAnswer>& heldPrompts() { return prompts_; }

    // -- Deliveries, as the system --
    // Each answers its index in deliveries(); the delegate runs on a later
    // main-queue turn (none answered when there is no delegate then).
    std::size_t presentInForeground(UserNotification notification);
    std::size_t open(NotificationResponse response);
    std::size_t openNotification(fnd::Value::Object userInfo);
    std::vector<Delivery> deliveries() const;

    const dispatch::QueuePtr& queue() const { return queue_; }

private:
    void answerAuthorization(const AuthorizationCompletion& completion, AuthorizationAnswer answer);
    std::size_t deliver(Delivery delivery);

    mutable std::mutex mutex_;
    std::weak_ptr<UserNotificationCenterDelegate> delegate_;
    NotificationAuthorizationStatus status_ = NotificationAuthorizationStatus::notDetermined;
    std::optional<AuthorizationAnswer> scripted_;
    std::vector<unsigned> requests_;
    std::vector<Delivery> deliveries_;
    HeldCalls<unsigned, AuthorizationAnswer> prompts_;
    dispatch::QueuePtr queue_;
};

} // namespace services
