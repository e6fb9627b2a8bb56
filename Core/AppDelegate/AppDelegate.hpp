#pragma once
// The application's delegate: the launch sequence (process-wide services up,
// the stored configuration and session restored, version bookkeeping), the
// device token, remote notifications (counted in the background, presented
// in the foreground, routed by type when opened), incoming addresses through
// the dynamic-link manager, and the background and foreground steps.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "Core/Manager/VostrelinEnvironment.hpp"
#include "CoreExport.hpp"
#include "Platform/Foundation/Value.hpp"
#include "Platform/Services/UserNotificationCenter.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/ApplicationDelegate.hpp"

namespace drovo {

class RLM_Competizioni;
class RLM_Drovo;

class CORE_EXPORT AppDelegate : public ui::ApplicationDelegate,
                                public ui::RemoteNotificationReceiver,
                                public services::UserNotificationCenterDelegate,
                                public std::enable_shared_from_this<AppDelegate> {
public:
    // The file tag of every log line of the delegate.
    static constexpr const char* logFile = "Core/AppDelegate";
    static constexpr const char* versionKey = "version_preference";
    static constexpr const char* buildKey = "build_number";
    static constexpr const char* lastTimeBackgroundKey = "lastTimeBackground";
    static constexpr double defaultSplashSeconds = 14400;
    static constexpr double backgroundReloadSeconds = 600;

    AppDelegate();
    ~AppDelegate() override;

    // The delegate applicationMain made, when it is one of these.
    static std::shared_ptr<AppDelegate> current();

    std::shared_ptr<ui::Window> window() const override { return window_; }
    void setWindow(std::shared_ptr<ui::Window> window) override { window_ = std::move(window); }

    // Set on the way into the foreground, consumed when the application is active.
    bool shouldRefreshData = false;
    const VostrelinEnvironment quizEnvironment = VostrelinEnvironment::prod;

    // ---- launch
    bool didFinishLaunching(ui::Application& application, const fnd::Value::Object& launchOptions) override;
    // Writes the running version and build, first clearing the stored league
    // data when the stored version is 2.3 or older within major 2 and below.
    static void updateStoredVersion();
    // Whether a stored version (as "version_preference" holds it) asks for
    // the league data reset.
    static bool storedVersionNeedsReset(const std::string& stored);

    // ---- addresses
    bool openURL(ui::Application& application, const fnd::URL& url, const fnd::Value::Object& options) override;
    bool openURL(ui::Application& application, const fnd::URL& url, const std::optional<std::string>& sourceApplication,
                 const fnd::Value& annotation) override;
    bool continueUserActivity(ui::Application& application, const ui::UserActivity& activity) override;

    // ---- remote notifications
    void didRegisterForRemoteNotifications(const fnd::Data& deviceToken) override;
    void didFailToRegisterForRemoteNotifications(const fnd::Error& error) override;
    void didReceiveRemoteNotification(const fnd::Value::Object& userInfo) override;
    void willPresentNotification(services::UserNotificationCenter& center, const services::UserNotification& notification,
                                 std::function<void(unsigned options)> completionHandler) override;
    void didReceiveNotificationResponse(services::UserNotificationCenter& center, const services::NotificationResponse& response,
                                        std::function<void()> completionHandler) override;
    // Routes an opened notification by its "sendbird" entry or its "type".
    void handlePush(const fnd::Value::Object& userInfo);
    // Pushes the screen on the key window's root stack, or hands it to the
    // loading screen while that is on top.
    void showFromRoot(const std::shared_ptr<ui::ViewController>& screen);
    void openCurrentMatchDetail();

    // ---- life cycle
    void applicationDidEnterBackground(ui::Application& application) override;
    void applicationWillEnterForeground(ui::Application& application) override;
    void applicationDidBecomeActive(ui::Application& application) override;
    void refreshAfterForeground();
    void reloadAllData();
    // "splash" as seconds; 14,400 when missing, empty or not a number.
    static double splashInterval();

private:
    void handleChatPush(const fnd::Value::Object& userInfo);
    void openMatchDetail(std::int64_t competitionId, std::int64_t matchDay);
    void askToSwitchLeague(const std::shared_ptr<RLM_Drovo>& league);
    void openAnnouncementsCenter();
    // The popup with the text; the action runs on confirmation. Nothing
    // without a key window, a root screen or the popup.
    void confirm(const std::string& text, std::function<void()> action);

    std::shared_ptr<ui::Window> window_;
};

} // namespace drovo
