#include "KaveltaSDK/KaveltaSDK.hpp"

#include "KaveltaSDK/AuthManager.hpp"
#include "KaveltaSDK/ColorHex.hpp"
#include "KaveltaSDK/CommunicationManager.hpp"
#include "KaveltaSDK/EnvironmentsManager.hpp"
#include "KaveltaSDK/FloatingButton.hpp"
#include "KaveltaSDK/KaveltaUserAuthCallback.hpp"
#include "KaveltaSDK/KaveltaUserInfo.hpp"
#include "KaveltaSDK/MainController.hpp"
#include "KaveltaSDK/MainView.hpp"
#include "KaveltaSDK/PollingManager.hpp"
#include "KaveltaSDK/detail/StateLock.hpp"
#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/PercentEncoding.hpp"
#include "Platform/Foundation/SharedInstance.hpp"
#include "Platform/UI/Application.hpp"

namespace kavelta {

namespace {
fnd::SharedInstance<KaveltaSDK>& kaveltaFacadeInstance() {
    static fnd::SharedInstance<KaveltaSDK> slot([] { return std::make_shared<KaveltaSDK>(); });
    return slot;
}

constexpr double kaveltaPollingInterval = 60.0;
} // namespace

KaveltaSDK::KaveltaSDK() = default;

KaveltaSDK::~KaveltaSDK() {
    // The shared facade lives as long as the process; only a replaced one
    // (tests) gets here. Its views' message registrations, which hold the
    // views, go with it.
    if (mainView_) tearDown(mainView_);
    if (controller_)
        if (auto view = controller_->mainView.lock())
            if (auto webView = view->webView()) webView->configuration().userContentController->removeAllScriptMessageHandlers();
}

std::shared_ptr<KaveltaSDK> KaveltaSDK::shared() { return kaveltaFacadeInstance().get(); }

void KaveltaSDK::setShared(std::shared_ptr<KaveltaSDK> facade) { kaveltaFacadeInstance().set(std::move(facade)); }

void KaveltaSDK::initialize(std::optional<std::string> appKey, StatusCallback kaveltaStatusCallback,
                            std::shared_ptr<KaveltaUserAuthCallback> kaveltaUserAuthCallback) {
    StatusCallback previous;
    {
        detail::StateLock lock;
        appKey_ = std::move(appKey);
        previous = std::exchange(statusCallback_, std::move(kaveltaStatusCallback));
        kaveltaUserAuthCallback_ = kaveltaUserAuthCallback;
    }
    previous = nullptr;
    CommunicationManager::shared();
    std::shared_ptr<MainView> replaced;
    auto view = MainView::instanceFromNib();
    {
        detail::StateLock lock;
        replaced = std::exchange(mainView_, view);
    }
    if (replaced) tearDown(replaced);
    registerForAppStatusEvents();
    startPollingManager();
    if (kaveltaUserAuthCallback) kaveltaUserAuthCallback->askUserAuth();
}

void KaveltaSDK::initialize(std::optional<std::string> appKey, std::optional<std::string> jwt, StatusCallback statusCallback,
                            RefreshTokenCallback refreshTokenCallback) {
    StatusCallback previous;
    RefreshTokenCallback previousRefresh;
    {
        detail::StateLock lock;
        appKey_ = std::move(appKey);
        previous = std::exchange(statusCallback_, std::move(statusCallback));
        previousRefresh = std::exchange(refreshTokenCallback_, std::move(refreshTokenCallback));
    }
    previous = nullptr;
    previousRefresh = nullptr;
    CommunicationManager::shared();
    std::shared_ptr<MainView> replaced;
    auto view = MainView::instanceFromNib();
    {
        detail::StateLock lock;
        replaced = std::exchange(mainView_, view);
    }
    if (replaced) tearDown(replaced);
    registerForAppStatusEvents();
    startPollingManager();
    if (jwt && !jwt->empty()) AuthManager::shared()->validateJWT(jwt);
}

void KaveltaSDK::startPollingManager() {
    auto poller = PollingManager::shared();
    poller->networkRequest();
    poller->setInterval(kaveltaPollingInterval);
    poller->setEnabled(true);
}

void KaveltaSDK::registerForAppStatusEvents() {
    std::weak_ptr<KaveltaSDK> weak = weak_from_this();
    auto observe = [weak](const fnd::Notification& notification) {
        if (auto self = weak.lock()) self->appStatusChanged(notification);
    };
    auto& center = fnd::NotificationCenter::defaultCenter();
    auto active = center.addObserver(ui::Notifications::didBecomeActive, nullptr, observe);
    auto background = center.addObserver(ui::Notifications::didEnterBackground, nullptr, observe);
    {
        detail::StateLock lock;
        std::swap(becameActiveObserver_, active);
        std::swap(enteredBackgroundObserver_, background);
    }
    // The earlier registrations (a second initialisation) end here.
}

void KaveltaSDK::appStatusChanged(const fnd::Notification& notification) {
    PollingManager::shared()->handleNewAppStatus(notification.name);
    CommunicationManager::shared()->sendAppStatusToWeb(notification.name == ui::Notifications::didBecomeActive);
}

void KaveltaSDK::setUser(const std::string& value, const std::optional<std::string>& username, Auth::AuthType authType,
                         AuthResultHandler authResultHandler) {
    AuthManager::shared()->setUserAuth(value, username, authType, std::move(authResultHandler));
}

void KaveltaSDK::setJwt(const std::optional<std::string>& jwt) { AuthManager::shared()->setJwt(jwt); }

void KaveltaSDK::askRefreshUser() {
    detail::StateLock::assertNotHeld();
    RefreshTokenCallback refresh;
    std::shared_ptr<KaveltaUserAuthCallback> answerer;
    UserInfoPtr info;
    {
        detail::StateLock lock;
        refresh = refreshTokenCallback_;
        answerer = kaveltaUserAuthCallback_;
        info = userInfo_;
    }
    if (refresh) refresh();
    if (!answerer) return;
    if (!info) {
        answerer->askUserAuth();
        return;
    }
    auto fields = info->snapshot();
    bool byUserId = fields.authType == Auth::AuthType::AUTH_WITH_USER_ID;
    std::string value = (byUserId ? fields.userId : fields.token).value_or(std::string());
    answerer->askUserRefresh(value, byUserId ? Auth::AuthType::AUTH_WITH_USER_ID : Auth::AuthType::AUTH_WITH_JWT,
                             Auth::AuthStatus::EXPIRED);
}

void KaveltaSDK::setUserState(const UserInfoPtr& userInfo) {
    detail::StateLock::assertNotHeld();
    std::vector<std::shared_ptr<KaveltaUserInfo>> listeners;
    {
        detail::StateLock lock;
        userInfo_ = userInfo;
        listeners = userInfoCallbacks_;
    }
    for (const auto& listener : listeners) listener->userInfo(userInfo);
}

void KaveltaSDK::registerToUserState(std::shared_ptr<KaveltaUserInfo> userInfoListener) {
    if (!userInfoListener) return;
    detail::StateLock lock;
    userInfoCallbacks_.push_back(std::move(userInfoListener));
}

QuizStatusEntityPtr KaveltaSDK::getLastQuizStatus() const { return CommunicationManager::shared()->lastQuizStatusReceived(); }

std::shared_ptr<MainView> KaveltaSDK::getMainView(std::optional<ui::Color> backgroundColor) {
    if (backgroundColor) {
        detail::StateLock lock;
        lastBackgroundColorReceived_ = backgroundColor;
    }
    auto address = fnd::URL::fromString(buildMainViewOpenUrl(false));
    auto view = mainView();
    if (view) view->loadUrl(address);
    std::weak_ptr<KaveltaSDK> weak = weak_from_this();
    dispatch::Queue::main()->async([weak] {
        auto self = weak.lock();
        auto embedded = self ? self->mainView() : nullptr;
        if (!embedded || !embedded->webView()) return;
        embedded->webView()->setNeedsLayout();
        embedded->webView()->layoutIfNeeded();
    });
    return view;
}

std::shared_ptr<ui::ViewController> KaveltaSDK::makeController(bool leaderboard) {
    setRunningFullscreen(true);
    auto controller = MainController::make();
    if (leaderboard) controller->isLeaderboard = true;
    else controller->view()->setBackgroundColor(ui::Color::clear());
    setController(controller);
    return controller;
}

std::shared_ptr<ui::ViewController> KaveltaSDK::getController() { return makeController(false); }

std::shared_ptr<ui::ViewController> KaveltaSDK::openLeaderboards() { return makeController(true); }

void KaveltaSDK::tearDown(const std::shared_ptr<MainView>& view) {
    view->flushConstraints(view->fixedConstraints());
    if (auto webView = view->webView()) {
        webView->uiDelegate.reset();
        webView->navigationDelegate.reset();
        webView->configuration().userContentController->removeAllScriptMessageHandlers();
        webView->removeFromSuperview();
    }
    view->setWebView(nullptr);
    if (auto background = view->backgroundView.lock()) background->removeFromSuperview();
    view->backgroundView.reset();
    view->setFixedConstraints({});
}

void KaveltaSDK::deallocMainView() {
    std::shared_ptr<MainView> view = mainView();
    if (view) tearDown(view);
    detail::StateLock lock;
    if (mainView_ == view) mainView_.reset();
}

std::shared_ptr<FloatingButton> KaveltaSDK::getFloatingButton(FloatingButtonCallback callback) {
    if (auto existing = floatingButton()) {
        existing->setCallback(std::move(callback));
        return existing;
    }
    auto button = FloatingButton::make(ui::Rect{}, std::move(callback));
    detail::StateLock lock;
    floatingButton_ = button;
    return button;
}

std::string KaveltaSDK::buildMainViewOpenUrl(bool) const {
    std::string address = EnvironmentsManager::shared()->webUrl();
    auto poller = PollingManager::shared();
    detail::StateLock lock;
    auto quiz = poller->lastQuizEntityReceived();
    if (!quiz) return address;
    if (quiz->customConfigs.empty()) {
        poller->setReloadViewOnQuizReceived(true);
        return address;
    }
    auto path = quiz->customConfigValue("quiz_url_path_param");
    auto query = quiz->customConfigValue("quiz_url_query_param");
    if (!path || !query) return address;
    address += "/" + *path + "?color=" + toHex(lastBackgroundColorReceived_.value_or(ui::Color::black()));
    auto cta = quiz->customConfigValue("join_quiz_cta");
    if (!cta) return address;
    address += "&" + *query + "=" + fnd::PercentEncoding::encode(*cta, fnd::PercentEncoding::Allowed::path).value_or("");
    return address;
}

std::string KaveltaSDK::buildMainViewLeaderboardUrl(bool) const {
    return EnvironmentsManager::shared()->webUrl() + "/leaderboards";
}

std::optional<std::string> KaveltaSDK::appKey() const {
    detail::StateLock lock;
    return appKey_;
}

KaveltaSDK::StatusCallback KaveltaSDK::statusCallback() const {
    detail::StateLock lock;
    return statusCallback_;
}

bool KaveltaSDK::isRunningFullscreen() const {
    detail::StateLock lock;
    return isRunningFullscreen_;
}

void KaveltaSDK::setRunningFullscreen(bool running) {
    detail::StateLock lock;
    isRunningFullscreen_ = running;
}

std::shared_ptr<MainView> KaveltaSDK::mainView() const {
    detail::StateLock lock;
    return mainView_;
}

std::shared_ptr<MainController> KaveltaSDK::controller() const {
    detail::StateLock lock;
    return controller_;
}

void KaveltaSDK::setController(std::shared_ptr<MainController> controller) {
    std::shared_ptr<MainController> previous;
    {
        detail::StateLock lock;
        previous = std::exchange(controller_, std::move(controller));
    }
}

std::shared_ptr<FloatingButton> KaveltaSDK::floatingButton() const {
    detail::StateLock lock;
    return floatingButton_;
}

UserInfoPtr KaveltaSDK::userInfo() const {
    detail::StateLock lock;
    return userInfo_;
}

std::vector<std::shared_ptr<KaveltaUserInfo>> KaveltaSDK::userInfoCallbacks() const {
    detail::StateLock lock;
    return userInfoCallbacks_;
}

std::optional<ui::Color> KaveltaSDK::lastBackgroundColorReceived() const {
    detail::StateLock lock;
    return lastBackgroundColorReceived_;
}

bool KaveltaSDK::isQuizViewPresent() const {
    detail::StateLock lock;
    if (isRunningFullscreen_) return controller_ && !controller_->mainView.expired();
    return mainView_ != nullptr;
}

void KaveltaSDK::loadIntoCurrentQuizView(const std::optional<fnd::URL>& address) const {
    detail::StateLock lock;
    if (isRunningFullscreen_) {
        if (controller_)
            if (auto view = controller_->mainView.lock()) view->loadUrl(address);
    } else if (mainView_) {
        mainView_->loadUrl(address);
    }
}

} // namespace kavelta
