/*
 * Runs two flows over one mutex, authorisation and deliveries. A request is answered from a
 * decided status, else from the script, else held in prompts_; all three routes end in
 * answerAuthorization, which may change the status and then queues the completion on queue_. A
 * delivery is appended to deliveries_ and handed to the delegate on the main queue, and the
 * delegate's handler writes its outcome back to that entry by index. Queued deliveries, settings
 * reads and held prompts keep the object alive through a shared_ptr to itself.
 */
#include "Platform/Services/RecordingUserNotificationCenter.hpp"

namespace services {

namespace {
// Decides what a request is told once the status is decided: provisional and ephemeral count as
// granted, just as authorized does.
bool grantsNotifications(NotificationAuthorizationStatus status) {
    return status == NotificationAuthorizationStatus::authorized || status == NotificationAuthorizationStatus::provisional ||
           status == NotificationAuthorizationStatus::ephemeral;
}
} // namespace

RecordingUserNotificationCenter::RecordingUserNotificationCenter() : queue_(dispatch::Queue::global(dispatch::QoS::defaultQoS)) {}

void RecordingUserNotificationCenter::setDelegate(std::weak_ptr<UserNotificationCenterDelegate> delegate) {
    std::lock_guard lock(mutex_);
    delegate_ = std::move(delegate);
}

void RecordingUserNotificationCenter::getNotificationSettings(SettingsCompletion completion) {
    if (!completion) return;
    // The status is read when the answer is made, as the system reads it then.
    auto self = shared_from_this();
    queue_->async([self, completion = std::move(completion)] { completion(NotificationSettings{self->authorizationStatus()}); });
}

void RecordingUserNotificationCenter::answerAuthorization(const AuthorizationCompletion& completion, AuthorizationAnswer answer) {
    {
        std::lock_guard lock(mutex_);
        // Only an undecided status changes. With two prompts held, granting the first makes it
        // authorized; refusing the second leaves it so, though the second completion still gets
        // false.
        if (status_ == NotificationAuthorizationStatus::notDetermined && !answer.error)
            status_ = answer.granted ? NotificationAuthorizationStatus::authorized : NotificationAuthorizationStatus::denied;
    }
    if (!completion) return;
    queue_->async([completion, answer = std::move(answer)] { completion(answer.granted, answer.error); });
}

void RecordingUserNotificationCenter::requestAuthorization(unsigned options, AuthorizationCompletion completion) {
    std::optional<AuthorizationAnswer> answer;
    {
        std::lock_guard lock(mutex_);
        requests_.push_back(options);
        // A decided status goes before the script, so a scripted grant changes nothing once the
        // status is denied: the request gets false.
        if (status_ != NotificationAuthorizationStatus::notDetermined)
            answer = AuthorizationAnswer{grantsNotifications(status_), {}};
        else if (scripted_) answer = scripted_;
    }
    if (answer) {
        answerAuthorization(completion, std::move(*answer));
        return;
    }
    // Needed only when the prompt is held; shared_from_this throws if no shared_ptr owns the
    // object, while a request answered above does not depend on that.
    auto self = shared_from_this();
    prompts_.hold(options, [self, completion = std::move(completion)](AuthorizationAnswer a) {
        self->answerAuthorization(completion, std::move(a));
    });
}

void RecordingUserNotificationCenter::setAuthorizationStatus(NotificationAuthorizationStatus status) {
    std::lock_guard lock(mutex_);
    status_ = status;
}

NotificationAuthorizationStatus RecordingUserNotificationCenter::authorizationStatus() const {
    std::lock_guard lock(mutex_);
    return status_;
}

void RecordingUserNotificationCenter::scriptAuthorization(std::optional<AuthorizationAnswer> answer) {
    std::lock_guard lock(mutex_);
    scripted_ = std::move(answer);
}

std::vector<unsigned> RecordingUserNotificationCenter::authorizationRequests() const {
    std::lock_guard lock(mutex_);
    return requests_;
}

std::size_t RecordingUserNotificationCenter::deliver(Delivery delivery) {
    std::size_t index;
    // Copied before the delivery is moved into the list, so the queued block can use them without
    // reading the entry under the lock.
    auto kind = delivery.kind;
    auto response = delivery.response;
    {
        std::lock_guard lock(mutex_);
        // The size before the append is the new entry's index, read under the same lock so that
        // two threads cannot get the same one. Entries are not removed, so it stays valid for the
        // handlers below.
        index = deliveries_.size();
        deliveries_.push_back(std::move(delivery));
    }
    auto self = shared_from_this();
    dispatch::Queue::main()->async([self, index, kind, response] {
        std::shared_ptr<UserNotificationCenterDelegate> delegate;
        {
            std::lock_guard lock(self->mutex_);
            delegate = self->delegate_.lock();
        }
        // The mutex is free from here on, so the delegate may call its handler at once or use
        // other methods of this object without a deadlock.
        if (!delegate) return;
        if (kind == Delivery::Kind::foreground) {
            delegate->willPresentNotification(*self, response.notification, [self, index](unsigned options) {
                std::lock_guard lock(self->mutex_);
                // Found again by index on each call, because the vector may have moved its
                // elements while growing since the delivery was made.
                auto& d = self->deliveries_[index];
                // The first answer stays; a second call of the handler changes nothing.
                if (!d.presentationOptions) d.presentationOptions = options;
            });
        } else {
            delegate->didReceiveNotificationResponse(*self, response, [self, index] {
                std::lock_guard lock(self->mutex_);
                self->deliveries_[index].completed = true;
            });
        }
    });
    return index;
}

std::size_t RecordingUserNotificationCenter::presentInForeground(UserNotification notification) {
    // The notification is wrapped in a response so that both kinds of delivery fit the same
    // record.
    return deliver(Delivery{Delivery::Kind::foreground, NotificationResponse{std::move(notification)}, std::nullopt, false});
}

std::size_t RecordingUserNotificationCenter::open(NotificationResponse response) {
    return deliver(Delivery{Delivery::Kind::opened, std::move(response), std::nullopt, false});
}

std::size_t RecordingUserNotificationCenter::openNotification(fnd::Value::Object userInfo) {
    UserNotification notification;
    notification.userInfo = std::move(userInfo);
    return open(NotificationResponse{std::move(notification)});
}

std::vector<RecordingUserNotificationCenter::Delivery> RecordingUserNotificationCenter::deliveries() const {
    std::lock_guard lock(mutex_);
    return deliveries_;
}

} // namespace services
