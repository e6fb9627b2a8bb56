#pragma once
// The system's user-notification centre as the application uses it: its
// delegate, asked how a notification arriving in the foreground is presented
// and told when the person opens one; the notification settings with the
// authorisation status; and the authorisation request. Settings and
// authorisation answers come on a later turn off the main queue; the
// delegate is asked and told on the main queue.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/Value.hpp"
#include "ServicesExport.hpp"

namespace services {

enum class NotificationAuthorizationStatus { notDetermined = 0, denied = 1, authorized = 2, provisional = 3, ephemeral = 4 };

// What an authorisation request asks for (bits).
enum NotificationAuthorizationOptions : unsigned {
    authorizationBadge = 1 << 0,
    authorizationSound = 1 << 1,
    authorizationAlert = 1 << 2,
};

// How a notification arriving in the foreground is presented (bits).
enum NotificationPresentationOptions : unsigned {
    presentationNone = 0,
    presentationBadge = 1 << 0,
    presentationSound = 1 << 1,
    presentationAlert = 1 << 2,
    presentationList = 1 << 3,
    presentationBanner = 1 << 4,
};

struct NotificationSettings {
    NotificationAuthorizationStatus authorizationStatus = NotificationAuthorizationStatus::notDetermined;
};

struct UserNotification {
    std::string identifier;
    std::string title;
    std::string body;
    // The payload, with its values as they came: "2" stays a text, 2 a number.
    fnd::Value::Object userInfo;
};

struct NotificationResponse {
    static constexpr const char* defaultActionIdentifier = "default";
    UserNotification notification;
    std::string actionIdentifier = defaultActionIdentifier;
};

class UserNotificationCenter;

class SERVICES_EXPORT UserNotificationCenterDelegate {
public:
    virtual ~UserNotificationCenterDelegate();
    // Call the handler once with the presentation options.
    virtual void willPresentNotification(UserNotificationCenter& center, const UserNotification& notification,
                                         std::function<void(unsigned options)> completionHandler) = 0;
    // Call the handler once the response has been handled.
    virtual void didReceiveNotificationResponse(UserNotificationCenter& center, const NotificationResponse& response,
                                                std::function<void()> completionHandler) = 0;
};

class SERVICES_EXPORT UserNotificationCenter {
public:
    using SettingsCompletion = std::function<void(const NotificationSettings&)>;
    using AuthorizationCompletion = std::function<void(bool granted, const std::optional<fnd::Error>& error)>;

    virtual ~UserNotificationCenter();

    // Held weakly.
    virtual void setDelegate(std::weak_ptr<UserNotificationCenterDelegate> delegate) = 0;
    virtual void getNotificationSettings(SettingsCompletion completion) = 0;
    virtual void requestAuthorization(unsigned options, AuthorizationCompletion completion) = 0;

    // Safe from any thread.
    static std::shared_ptr<UserNotificationCenter> shared();
    // Installs the process-wide instance; null restores a fresh recording one.
    static void setShared(std::shared_ptr<UserNotificationCenter> instance);
};

} // namespace services
