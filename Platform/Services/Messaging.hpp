#pragma once
// The cloud-messaging client as the application uses it: subscribing the
// device to a push topic and unsubscribing it; the registration token the
// service gives the installation, with a delegate told when it arrives or
// changes; and the device token of the push system, handed over with its
// type and read back. A topic call's completion runs once, with the failure
// or none, on whatever thread the client answers on; the delegate is told on
// the main queue.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Error.hpp"
#include "ServicesExport.hpp"

namespace services {

class Messaging;

// How the push system's device token is meant: `unknown` lets the service
// tell the sandbox from production itself.
enum class DeviceTokenType { unknown = 0, sandbox = 1, production = 2 };

struct DeviceToken {
    fnd::Data bytes;
    DeviceTokenType type = DeviceTokenType::unknown;
    bool operator==(const DeviceToken&) const = default;
};

class SERVICES_EXPORT MessagingDelegate {
public:
    virtual ~MessagingDelegate();
    // The installation's registration token, or none when the service has none.
    virtual void didReceiveRegistrationToken(Messaging& messaging, const std::optional<std::string>& token) = 0;
};

class SERVICES_EXPORT Messaging {
public:
    using Completion = std::function<void(std::optional<fnd::Error>)>;

    virtual ~Messaging();

    virtual void subscribe(const std::string& topic, Completion completion) = 0;
    virtual void unsubscribe(const std::string& topic, Completion completion) = 0;

    // Held weakly.
    virtual void setDelegate(std::weak_ptr<MessagingDelegate> delegate) = 0;
    // The current registration token; none until the service has given one.
    virtual std::optional<std::string> registrationToken() const = 0;
    virtual void setDeviceToken(const fnd::Data& token, DeviceTokenType type) = 0;
    virtual std::optional<DeviceToken> deviceToken() const = 0;

    // Safe from any thread.
    static std::shared_ptr<Messaging> shared();
    // Installs the process-wide instance; null restores a fresh recording one.
    static void setShared(std::shared_ptr<Messaging> instance);
};

} // namespace services
