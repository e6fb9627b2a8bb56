#pragma once
// The one entry of the live-quiz library. The host obtains the shared facade,
// initialises it once with its application key, a status callback and an
// object that answers authentication requests, and later asks it for the
// full-screen quiz screen, the embedded quiz view or the floating button.
// Behind it the library polls the quiz schedule, shows the quiz page in a web
// view, talks to the page over script messages and logs the host's user in.
//
// The facade keeps what those parts share: the callbacks, the current views,
// the full-screen flag, the user information and its listeners, and the last
// background colour, behind the library's state lock; callbacks and
// listeners are called outside it, on the caller's thread (statuses from page
// messages on the main thread, the Tick after a schedule answer and whatever
// follows a login answer on the network session's callback thread). Views
// are made and torn down on the main thread.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "KaveltaSDK/Auth.hpp"
#include "KaveltaSDK/FloatingButtonEvent.hpp"
#include "KaveltaSDK/QuizStatusEntity.hpp"
#include "KaveltaSDK/UserInfo.hpp"
#include "Platform/Foundation/Error.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Foundation/URL.hpp"
#include "Platform/UI/Color.hpp"

namespace ui {
class ViewController;
}

namespace kavelta {

class FloatingButton;
class KaveltaUserAuthCallback;
class KaveltaUserInfo;
class MainController;
class MainView;

class KAVELTASDK_EXPORT KaveltaSDK : public std::enable_shared_from_this<KaveltaSDK> {
public:
    using StatusCallback = std::function<void(const QuizStatusEntityPtr& status)>;
    using RefreshTokenCallback = std::function<void()>;
    using AuthResultHandler = std::function<void(Auth::AuthResultStatus status, std::optional<fnd::Error> error)>;
    using FloatingButtonCallback = std::function<void(bool, FloatingButtonEvent)>;

    KaveltaSDK();
    ~KaveltaSDK();
    KaveltaSDK(const KaveltaSDK&) = delete;
    KaveltaSDK& operator=(const KaveltaSDK&) = delete;

    // Made on first use, once, whatever the threads.
    static std::shared_ptr<KaveltaSDK> shared();
    static void setShared(std::shared_ptr<KaveltaSDK> facade);

    // -- Initialisation (main thread) --
    // Stores the key (unchecked; the production key selects the production
    // schedule) and the callbacks, makes the embedded view, observes the
    // application's state, starts polling and then asks the answerer, when
    // one is given, to authenticate the user.
    void initialize(std::optional<std::string> appKey, StatusCallback kaveltaStatusCallback,
                    std::shared_ptr<KaveltaUserAuthCallback> kaveltaUserAuthCallback);
    // The same with a token instead of an answerer: a non-empty token is logged in.
    void initialize(std::optional<std::string> appKey, std::optional<std::string> jwt, StatusCallback statusCallback,
                    RefreshTokenCallback refreshTokenCallback);

    // -- Authentication --
    // The handler is called exactly once with the outcome.
    void setUser(const std::string& value, const std::optional<std::string>& username, Auth::AuthType authType,
                 AuthResultHandler authResultHandler);
    void setJwt(const std::optional<std::string>& jwt);
    // Asks the host for a renewed authentication.
    void askRefreshUser();
    // Stores the state and tells every listener, in registration order.
    void setUserState(const UserInfoPtr& userInfo);
    // Not called until the next change; a listener registered twice is called twice.
    void registerToUserState(std::shared_ptr<KaveltaUserInfo> userInfoListener);

    // -- Screens (main thread) --
    QuizStatusEntityPtr getLastQuizStatus() const;
    // Loads the quiz page into the embedded view and returns it (none before initialisation).
    std::shared_ptr<MainView> getMainView(std::optional<ui::Color> backgroundColor = std::nullopt);
    // A new full-screen quiz screen for the host to present.
    std::shared_ptr<ui::ViewController> getController();
    // The same showing the leaderboard.
    std::shared_ptr<ui::ViewController> openLeaderboards();
    // Tears the embedded view down.
    void deallocMainView();
    // Made once; a later call only replaces the callback.
    std::shared_ptr<FloatingButton> getFloatingButton(FloatingButtonCallback callback);

    // The quiz page: the web host, and with the last quiz's
    // "quiz_url_path_param" and "quiz_url_query_param" the path, the colour
    // parameter and, with "join_quiz_cta", the call to action.
    std::string buildMainViewOpenUrl(bool isFullscreen) const;
    std::string buildMainViewLeaderboardUrl(bool isFullscreen) const;

    // The application became active or entered the background.
    void appStatusChanged(const fnd::Notification& notification);

    // -- Shared state --
    std::optional<std::string> appKey() const;
    StatusCallback statusCallback() const;
    bool isRunningFullscreen() const;
    void setRunningFullscreen(bool running);
    std::shared_ptr<MainView> mainView() const;
    std::shared_ptr<MainController> controller() const;
    void setController(std::shared_ptr<MainController> controller);
    std::shared_ptr<FloatingButton> floatingButton() const;
    UserInfoPtr userInfo() const;
    std::vector<std::shared_ptr<KaveltaUserInfo>> userInfoCallbacks() const;
    std::optional<ui::Color> lastBackgroundColorReceived() const;
    // A quiz view the library talks to: the full-screen screen's while it
    // runs (and still holds its view), else the embedded one.
    bool isQuizViewPresent() const;
    // Loads the address into that view (from any thread: the view hands the
    // load to the main queue).
    void loadIntoCurrentQuizView(const std::optional<fnd::URL>& address) const;

private:
    void startPollingManager();
    void registerForAppStatusEvents();
    std::shared_ptr<ui::ViewController> makeController(bool leaderboard);
    static void tearDown(const std::shared_ptr<MainView>& view);

    std::optional<std::string> appKey_;
    StatusCallback statusCallback_;
    RefreshTokenCallback refreshTokenCallback_;
    std::shared_ptr<KaveltaUserAuthCallback> kaveltaUserAuthCallback_;
    std::shared_ptr<MainView> mainView_;
    std::shared_ptr<MainController> controller_;
    bool isRunningFullscreen_ = false;
    std::shared_ptr<FloatingButton> floatingButton_;
    UserInfoPtr userInfo_;
    std::vector<std::shared_ptr<KaveltaUserInfo>> userInfoCallbacks_;
    std::optional<ui::Color> lastBackgroundColorReceived_;
    fnd::NotificationCenter::ObserverToken becameActiveObserver_;
    fnd::NotificationCenter::ObserverToken enteredBackgroundObserver_;
};

} // namespace kavelta
