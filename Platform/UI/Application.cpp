/*
 * Keeps the application's state in one shared object and announces changes to it through the
 * notification center. URLs, background tasks and registrations are only recorded in its fields,
 * which other methods read back. A change of application state passes through transition(), which
 * sets the state and calls the observers, and through post(), which sends the matching
 * notification. Remote-notification answers take a separate path, by way of the main queue to the
 * receiver. reset() puts the recorded state back between uses.
 */
#include "Platform/UI/Application.hpp"

#include <algorithm>

#include "Platform/Dispatch/Dispatch.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {

RemoteNotificationReceiver::~RemoteNotificationReceiver() = default;

Application& Application::shared() {
    // Allocated once and not deleted, so the reference stays valid through static destruction and
    // in queued blocks that capture it.
    static auto* app = new Application;
    return *app;
}

std::shared_ptr<Window> Application::keyWindow() const { return key_.lock(); }

void Application::makeKey(const std::shared_ptr<Window>& window) {
    // A window is listed once however often it becomes key. The list holds the strong reference;
    // key_ is weak and does not keep a window alive.
    if (std::find(windows_.begin(), windows_.end(), window) == windows_.end()) windows_.push_back(window);
    key_ = window;
}

void Application::open(const fnd::URL& url, std::function<void(bool)> completion) {
    opened_.push_back(url);
    // The completion runs before open() returns, and the URL is recorded even when the answer is
    // false.
    if (completion) completion(canOpenURL(url));
}

bool Application::canOpenURL(const fnd::URL& url) const {
    auto scheme = url.scheme();
    if (!scheme) return false;
    std::string s = *scheme;
    // Schemes compare in lower case, so "HTTPS" matches "https"; entries of the allow-list must
    // therefore be lower case. The unsigned char parameter matters because tolower is undefined
    // for negative values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    // Decided before the allow-list, so listing this scheme there does not override
    // settingsOpenable_.
    if (s == "app-settings") return settingsOpenable_;
    return s == "http" || s == "https" || openable_.count(s) > 0;
}

void Application::registerForRemoteNotifications() {
    isRegisteredForRemoteNotifications = true;
    ++registrations_;
}

namespace {
// Runs `tell` with the receiver installed when the main-queue turn comes.
void deliverToReceiver(Application& app, std::function<void(RemoteNotificationReceiver&)> tell) {
    dispatch::Queue::main()->async([&app, tell = std::move(tell)] {
        // The receiver is looked up when the block runs, and the local shared pointer keeps it
        // alive during the call. With no receiver left, the message is dropped.
        if (auto receiver = app.remoteNotificationReceiver()) tell(*receiver);
    });
}
} // namespace

void Application::deliverDeviceToken(fnd::Data token) {
    deliverToReceiver(*this,
                      [token = std::move(token)](RemoteNotificationReceiver& r) { r.didRegisterForRemoteNotifications(token); });
}

void Application::deliverRegistrationFailure(fnd::Error error) {
    deliverToReceiver(
        *this, [error = std::move(error)](RemoteNotificationReceiver& r) { r.didFailToRegisterForRemoteNotifications(error); });
}

void Application::deliverRemoteNotification(fnd::Value::Object userInfo) {
    deliverToReceiver(
        *this, [userInfo = std::move(userInfo)](RemoteNotificationReceiver& r) { r.didReceiveRemoteNotification(userInfo); });
}

Application::BackgroundTaskIdentifier Application::beginBackgroundTask(const std::string& name, std::function<void()> handler) {
    // Counting starts at 1, which keeps 0 free for invalidBackgroundTask.
    BackgroundTaskIdentifier id = nextTask_++;
    tasks_[id] = {name, std::move(handler)};
    return id;
}

void Application::endBackgroundTask(BackgroundTaskIdentifier id) { tasks_.erase(id); }

std::vector<std::string> Application::runningBackgroundTasks() const {
    std::vector<std::string> names;
    for (auto& [id, task] : tasks_) names.push_back(task.first);
    return names;
}

void Application::expireBackgroundTasks() {
    // Works on a copy because a handler may call endBackgroundTask(), and erasing from the map
    // being walked would invalidate the iterator. Expiry itself removes nothing: a task stays
    // listed until it is ended.
    auto tasks = tasks_;
    for (auto& [id, task] : tasks)
        if (task.second) task.second();
}

void Application::post(const char* name) { fnd::NotificationCenter::defaultCenter().post(name); }

void Application::transition(ApplicationState to) {
    state_ = to;
    // Copied so that an observer can add or remove observers during the round; such changes count
    // from the next transition.
    auto observers = stateObservers_;
    for (auto& [token, o] : observers) o(to);
}

// Going from active to background gives inactive, willResignActive, background,
// didEnterBackground, in that order. Setting the current state again does nothing.
void Application::setApplicationState(ApplicationState state) {
    if (state == state_) return;
    if (state_ == ApplicationState::active) {
        transition(ApplicationState::inactive);
        post(Notifications::willResignActive);
        if (state == ApplicationState::background) {
            transition(ApplicationState::background);
            post(Notifications::didEnterBackground);
        }
    } else if (state_ == ApplicationState::background) {
        // Posted before the transition, so listeners still read background as the state here.
        post(Notifications::willEnterForeground);
        transition(ApplicationState::inactive);
        if (state == ApplicationState::active) {
            transition(ApplicationState::active);
            post(Notifications::didBecomeActive);
        }
    } else { // inactive
        // The target is active or background here, since an equal state returned early.
        transition(state);
        post(state == ApplicationState::active ? Notifications::didBecomeActive : Notifications::didEnterBackground);
    }
}

std::size_t Application::observeState(std::function<void(ApplicationState)> observer) {
    std::size_t t = nextObserver_++;
    // An observer is not told the current state on being added; its first call comes with the next
    // transition.
    stateObservers_.emplace_back(t, std::move(observer));
    return t;
}

void Application::removeStateObserver(std::size_t token) {
    stateObservers_.erase(
        std::remove_if(stateObservers_.begin(), stateObservers_.end(), [token](const auto& e) { return e.first == token; }),
        stateObservers_.end());
}

namespace {
fnd::Value::Object keyboardUserInfo(const KeyboardInfo& info) {
    return {{Notifications::keyboardFrameEndX, info.endFrame.minX()},
            {Notifications::keyboardFrameEndY, info.endFrame.minY()},
            {Notifications::keyboardFrameEndWidth, info.endFrame.width()},
            {Notifications::keyboardFrameEndHeight, info.endFrame.height()},
            {Notifications::keyboardAnimationDuration, info.animationDuration}};
}
double number(const fnd::Value::Object& o, const char* key) {
    auto it = o.find(key);
    // A missing or non-numeric entry reads as 0, so an absent duration gives 0 and not the 0.25
    // default of KeyboardInfo.
    return it == o.end() ? 0 : it->second.asDouble().value_or(0);
}
} // namespace

void Application::postKeyboardWillShow(const KeyboardInfo& info) {
    fnd::NotificationCenter::defaultCenter().post(Notifications::keyboardWillShow, keyboardUserInfo(info));
}

void Application::postKeyboardWillHide(const KeyboardInfo& info) {
    fnd::NotificationCenter::defaultCenter().post(Notifications::keyboardWillHide, keyboardUserInfo(info));
}

// The inverse of keyboardUserInfo(): x, y, width and height are read back in the order Rect takes
// them.
KeyboardInfo Application::keyboardInfo(const fnd::Value::Object& u) {
    return {Rect{number(u, Notifications::keyboardFrameEndX), number(u, Notifications::keyboardFrameEndY),
                 number(u, Notifications::keyboardFrameEndWidth), number(u, Notifications::keyboardFrameEndHeight)},
            number(u, Notifications::keyboardAnimationDuration)};
}

void Application::setDeviceOrientation(DeviceOrientation o) {
    if (o == orientation_) return;
    // Stored before posting, so listeners that ask for deviceOrientation() get the new value.
    orientation_ = o;
    post(Notifications::orientationDidChange);
}

void Application::reset() {
    windows_.clear();
    key_.reset();
    opened_.clear();
    openable_.clear();
    tasks_.clear();
    // Assigned directly, so neither observers nor notifications report the return to active. The
    // task and observer counters are not rewound, so an identifier from before the reset does not
    // match a newer entry.
    state_ = ApplicationState::active;
    statusBarOrientation_ = InterfaceOrientation::portrait;
    stateObservers_.clear();
    applicationIconBadgeNumber = 0;
    isIdleTimerDisabled = false;
    isRegisteredForRemoteNotifications = false;
    settingsOpenable_ = true;
    registrations_ = 0;
    receiver_.reset();
    orientation_ = DeviceOrientation::portrait;
}

} // namespace ui
