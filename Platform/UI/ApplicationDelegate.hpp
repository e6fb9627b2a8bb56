#pragma once
// The application's delegate: what the system tells the application at
// launch, when an address or a user activity opens it, and at each step of
// its life cycle. The device token and remote notifications come through the
// application's RemoteNotificationReceiver, opened notifications through the
// user-notification centre's delegate.
#include <memory>
#include <optional>
#include <string>

#include "Platform/Foundation/URL.hpp"
#include "Platform/Foundation/Value.hpp"
#include "UIExport.hpp"

namespace ui {

class Application;
class Window;

// A browsing activity handed over to the application (a universal link).
struct UserActivity {
    static constexpr const char* browsingWeb = "NSUserActivityTypeBrowsingWeb";
    std::string activityType = browsingWeb;
    std::optional<fnd::URL> webpageURL;
};

class UI_EXPORT ApplicationDelegate {
public:
    virtual ~ApplicationDelegate();

    // The main window, set by applicationMain once the main interface is built.
    virtual std::shared_ptr<Window> window() const = 0;
    virtual void setWindow(std::shared_ptr<Window> window) = 0;

    virtual bool didFinishLaunching(Application& application, const fnd::Value::Object& launchOptions) = 0;
    virtual bool openURL(Application& application, const fnd::URL& url, const fnd::Value::Object& options) = 0;
    virtual bool openURL(Application& application, const fnd::URL& url, const std::optional<std::string>& sourceApplication,
                         const fnd::Value& annotation) = 0;
    virtual bool continueUserActivity(Application& application, const UserActivity& activity) = 0;

    virtual void applicationDidEnterBackground(Application&) {}
    virtual void applicationWillEnterForeground(Application&) {}
    virtual void applicationDidBecomeActive(Application&) {}
};

} // namespace ui
