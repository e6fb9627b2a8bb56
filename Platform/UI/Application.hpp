#pragma once
// The application object: windows and the key window, URLs opened (recorded)
// and the schemes that can be opened (an allow-list, plus the application's
// settings page), background tasks, the badge number, the application state
// with its notifications, remote-notification registration with the
// system's answers that tests deliver, keyboard notifications that tests
// post, and device orientation settable by tests.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "Platform/Foundation/Data.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/ViewController.hpp"
#include "UIExport.hpp"

namespace ui {

class Window;

enum class ApplicationState { active, inactive, background };
enum class DeviceOrientation { unknown, portrait, portraitUpsideDown, landscapeLeft, landscapeRight, faceUp, faceDown };

struct Notifications {
    static constexpr const char* didBecomeActive = "UIApplicationDidBecomeActiveNotification";
    static constexpr const char* willResignActive = "UIApplicationWillResignActiveNotification";
    static constexpr const char* didEnterBackground = "UIApplicationDidEnterBackgroundNotification";
    static constexpr const char* willEnterForeground = "UIApplicationWillEnterForegroundNotification";
    static constexpr const char* keyboardWillShow = "UIKeyboardWillShowNotification";
    static constexpr const char* keyboardWillHide = "UIKeyboardWillHideNotification";
    static constexpr const char* keyboardDidShow = "UIKeyboardDidShowNotification";
    static constexpr const char* keyboardDidHide = "UIKeyboardDidHideNotification";
    static constexpr const char* contentSizeCategoryDidChange = "UIContentSizeCategoryDidChangeNotification";
    static constexpr const char* orientationDidChange = "UIDeviceOrientationDidChangeNotification";
    // User-information keys of the keyboard notifications.
    static constexpr const char* keyboardFrameEndX = "UIKeyboardFrameEndUserInfoKey.x";
    static constexpr const char* keyboardFrameEndY = "UIKeyboardFrameEndUserInfoKey.y";
    static constexpr const char* keyboardFrameEndWidth = "UIKeyboardFrameEndUserInfoKey.width";
    static constexpr const char* keyboardFrameEndHeight = "UIKeyboardFrameEndUserInfoKey.height";
    static constexpr const char* keyboardAnimationDuration = "UIKeyboardAnimationDurationUserInfoKey";
};

// What a keyboard notification carries.
struct KeyboardInfo {
    Rect endFrame;
    double animationDuration = 0.25;
};

// Hears the system's answers to the remote-notification registration and the
// notifications that arrive in the background (the application delegate).
class UI_EXPORT RemoteNotificationReceiver {
public:
    virtual ~RemoteNotificationReceiver();
    virtual void didRegisterForRemoteNotifications(const fnd::Data& deviceToken) = 0;
    virtual void didFailToRegisterForRemoteNotifications(const fnd::Error& error) = 0;
    virtual void didReceiveRemoteNotification(const fnd::Value::Object& userInfo) = 0;
};

class UI_EXPORT Application {
public:
    // The application's own page in the system settings.
    static constexpr const char* openSettingsURLString = "app-settings:";

    using BackgroundTaskIdentifier = int;
    static constexpr BackgroundTaskIdentifier invalidBackgroundTask = 0;

    static Application& shared();

    // -- Windows --
    std::shared_ptr<Window> keyWindow() const;
    const std::vector<std::shared_ptr<Window>>& windows() const { return windows_; }
    void makeKey(const std::shared_ptr<Window>& window);

    // -- URLs --
    // Recorded; the completion gets whether the URL could be opened.
    void open(const fnd::URL& url, std::function<void(bool)> completion = {});
    const std::vector<fnd::URL>& openedURLs() const { return opened_; }
    // True for schemes on the allow-list (http and https are always openable),
    // and for the settings page unless a test made it unopenable.
    bool canOpenURL(const fnd::URL& url) const;
    void setOpenableSchemes(std::set<std::string> schemes) { openable_ = std::move(schemes); }
    void setSettingsURLOpenable(bool openable) { settingsOpenable_ = openable; }

    // -- Background tasks --
    BackgroundTaskIdentifier beginBackgroundTask(const std::string& name, std::function<void()> expirationHandler);
    void endBackgroundTask(BackgroundTaskIdentifier id);
    std::vector<std::string> runningBackgroundTasks() const;
    // The system's time is up: every running task's expiration handler runs.
    void expireBackgroundTasks();

    // -- State --
    ApplicationState applicationState() const { return state_; }
    // Moves through the platform's steps, posting their notifications
    // (active → inactive → background, and back through foreground).
    void setApplicationState(ApplicationState state);
    // Called at each state change (for the application-state stream).
    std::size_t observeState(std::function<void(ApplicationState)> observer);
    void removeStateObserver(std::size_t token);

    int applicationIconBadgeNumber = 0;
    bool isIdleTimerDisabled = false;
    bool isRegisteredForRemoteNotifications = false;

    // -- Remote notifications --
    // Recorded; the system answers through the receiver (tests deliver it).
    void registerForRemoteNotifications();
    int remoteNotificationRegistrations() const { return registrations_; }
    // Held weakly.
    void setRemoteNotificationReceiver(std::weak_ptr<RemoteNotificationReceiver> receiver) { receiver_ = std::move(receiver); }
    std::shared_ptr<RemoteNotificationReceiver> remoteNotificationReceiver() const { return receiver_.lock(); }
    // As the system: each reaches the receiver installed then, on a later
    // turn of the main queue.
    void deliverDeviceToken(fnd::Data token);
    void deliverRegistrationFailure(fnd::Error error);
    void deliverRemoteNotification(fnd::Value::Object userInfo);

    // -- Keyboard (tests post these as the system would) --
    void postKeyboardWillShow(const KeyboardInfo& info);
    void postKeyboardWillHide(const KeyboardInfo& info);
    static KeyboardInfo keyboardInfo(const fnd::Value::Object& userInfo);

    // -- Device --
    DeviceOrientation deviceOrientation() const { return orientation_; }
    void setDeviceOrientation(DeviceOrientation o);
    // The interface's orientation as the status bar shows it (portrait at launch).
    InterfaceOrientation statusBarOrientation() const { return statusBarOrientation_; }
    void setStatusBarOrientation(InterfaceOrientation o) { statusBarOrientation_ = o; }

    // Back to launch state (for tests): no windows, nothing recorded, active.
    void reset();

private:
    Application() = default;
    void post(const char* name);
    void transition(ApplicationState to);

    std::vector<std::shared_ptr<Window>> windows_;
    std::weak_ptr<Window> key_;
    std::vector<fnd::URL> opened_;
    std::set<std::string> openable_;
    bool settingsOpenable_ = true;
    int registrations_ = 0;
    std::weak_ptr<RemoteNotificationReceiver> receiver_;
    std::map<BackgroundTaskIdentifier, std::pair<std::string, std::function<void()>>> tasks_;
    BackgroundTaskIdentifier nextTask_ = 1;
    ApplicationState state_ = ApplicationState::active;
    std::vector<std::pair<std::size_t, std::function<void(ApplicationState)>>> stateObservers_;
    std::size_t nextObserver_ = 1;
    DeviceOrientation orientation_ = DeviceOrientation::portrait;
    InterfaceOrientation statusBarOrientation_ = InterfaceOrientation::portrait;
};

} // namespace ui
