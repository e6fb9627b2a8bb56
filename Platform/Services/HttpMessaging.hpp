#pragma once
// The program's messaging client when the configuration names a messaging
// service ("MESSAGING_URL", the sample back-end's): a topic subscription is
// a small request to that address over the HTTP client, for this run's
// installation (an identifier of its own; no registration token, as none is
// handed to anyone). The requests go one after the other, so a burst of
// subscriptions (at login) holds no more than one of the program's
// connections. Completions come on the client's own serial queue; the device
// token is kept as handed over. Safe from any thread.
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Services/Messaging.hpp"

namespace http {
class URLSession;
}

namespace services {

class SERVICES_EXPORT HttpMessaging : public Messaging, public std::enable_shared_from_this<HttpMessaging> {
public:
    // The configuration key of the service's address.
    static constexpr const char* configurationKey = "MESSAGING_URL";

    // `baseURL`: the service's address, such as "http://127.0.0.1:8080/messaging/".
    static std::shared_ptr<HttpMessaging> make(std::string baseURL);
    ~HttpMessaging() override;

    void subscribe(const std::string& topic, Completion completion) override;
    void unsubscribe(const std::string& topic, Completion completion) override;
    void setDelegate(std::weak_ptr<MessagingDelegate> delegate) override;
    std::optional<std::string> registrationToken() const override;
    void setDeviceToken(const fnd::Data& token, DeviceTokenType type) override;
    std::optional<DeviceToken> deviceToken() const override;

    // The installation the subscriptions are made for.
    const std::string& installation() const { return installation_; }

private:
    explicit HttpMessaging(std::string baseURL);
    void call(const std::string& method, const std::string& topic, Completion completion);
    // On the queue: starts the next request waiting, when none is under way.
    void startNext();

    std::string base_, installation_;
    std::shared_ptr<dispatch::Queue> queue_;
    std::shared_ptr<http::URLSession> session_;
    mutable std::mutex mutex_;
    std::optional<DeviceToken> deviceToken_;
    // Touched only on the queue.
    std::deque<std::function<void()>> waiting_;
    bool underWay_ = false;
};

} // namespace services
