/*
 * Gives a screen its shared lifecycle: a light appearance, an ads banner, bindings, screen-view
 * logging, interstitials, the back swipe and keyboard events. Loading prepares the banner, then
 * binds outputs before inputs. Each appearance first adjusts the swipe and tells the ads manager,
 * then, once the screen has appeared, logs the view and may ask for an interstitial. Keyboard
 * events arrive through the observers added by observeKeyboardNotifications, which pass on a plain
 * frame and duration. A subclass that overrides a lifecycle method has to call the one here for
 * these steps to run.
 */
#include "Core/ViewControllers/Base/BaseViewController.hpp"

#include "Core/Manager/Adv/AdvertisingManager.hpp"
#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Manager/Logger.hpp"
#include "Core/View/Components/AdsBannerView/AdsBannerView.hpp"
#include "Platform/Foundation/NotificationCenter.hpp"
#include "Platform/Services/BannerView.hpp"
#include "Platform/UI/Application.hpp"
#include "Platform/UI/NavigationController.hpp"

namespace drovo {

namespace {
// A number of the notification's user information; none when absent or of another kind.
std::optional<double> keyboardNumber(const fnd::Value::Object& info, const char* key) {
    auto found = info.find(key);
    if (found == info.end() || !found->second.isNumber()) return std::nullopt;
    return found->second.asDouble();
}

// All or nothing: with x 0, y 500 and width 390 but no height, the result is the default
// rectangle, not a partial frame.
ui::Rect keyboardEndFrame(const fnd::Value::Object& info) {
    auto x = keyboardNumber(info, ui::Notifications::keyboardFrameEndX);
    auto y = keyboardNumber(info, ui::Notifications::keyboardFrameEndY);
    auto width = keyboardNumber(info, ui::Notifications::keyboardFrameEndWidth);
    auto height = keyboardNumber(info, ui::Notifications::keyboardFrameEndHeight);
    if (!x || !y || !width || !height) return {};
    return {*x, *y, *width, *height};
}

// A missing duration becomes 0, so the keyboard handlers always get a number.
double keyboardDuration(const fnd::Value::Object& info) {
    return keyboardNumber(info, ui::Notifications::keyboardAnimationDuration).value_or(0);
}
} // namespace

BaseViewController::BaseViewController() = default;
BaseViewController::BaseViewController(ClassName name) : tag_(name.value) { log("Init"); }
// Logs nothing, unlike the named constructors: no tag is set yet, and a virtual call made here
// would not reach a subclass's className.
BaseViewController::BaseViewController(std::string nibName) : ui::ViewController(std::move(nibName)) {}
BaseViewController::BaseViewController(ClassName name, std::string nibName)
    : ui::ViewController(std::move(nibName)), tag_(name.value) {
    log("Init");
}

BaseViewController::~BaseViewController() { log("Deallocated"); }

std::string BaseViewController::className() const {
    if (!tag_.empty()) return tag_;
    return ui::ViewController::className();
}

void BaseViewController::log(const std::string& message) const {
    // Without a stated name, known once a virtual call of the whole object has run.
    if (tag_.empty()) return Logger::log(message, logFile, className());
    Logger::log(message, logFile, tag_);
}

void BaseViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    // Kept while the object is whole: in the destructor virtual calls no longer reach a subclass,
    // so its log line relies on this copy for the name.
    if (tag_.empty()) tag_ = className();
    overrideUserInterfaceStyle = ui::UserInterfaceStyle::light;
    setupAdsBanner();
    bindOutputs();
    bindInputs();
    log("View Did Load");
}

void BaseViewController::viewWillAppear(bool animated) {
    ui::ViewController::viewWillAppear(animated);
    enableInteractivePop();
    if (auto ads = AdvertisingManager::shared()) ads->screenWillAppear();
}

void BaseViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    FirebaseAnalyticsManager::shared().logScreenView(screenName(), className());
    if (canPresentInterstitial())
        if (auto ads = AdvertisingManager::shared()) ads->showInterstitialIfNeeded(shared_from_this());
}

// Needs a shared owner for shared_from_this, so it cannot run from a constructor. Without a banner
// view it does nothing, and both controller references are set before the load starts.
void BaseViewController::setupAdsBanner() {
    auto banner = adsBannerView.lock();
    if (!banner) return;
    auto self = shared_from_this();
    banner->currentController = self;
    if (auto adView = banner->bannerView.lock()) adView->rootViewController = self;
    banner->loadBanner();
}

void BaseViewController::didReceiveMemoryWarning() { log("Received memory warning"); }

// Clears the gesture's delegate only when it is the navigation controller's own default; a
// delegate that a screen installed stays in place.
void BaseViewController::enableInteractivePop() {
    auto navigation = navigationController();
    if (!navigation) return;
    auto& pop = navigation->interactivePopGestureRecognizer();
    if (!pop) return;
    auto current = pop->delegate.lock();
    if (current && current == navigation->defaultPopGestureDelegate()) pop->delegate.reset();
}

void BaseViewController::keyboardWillShowObserver(const fnd::Notification& notification) {
    keyboardWillShow(keyboardEndFrame(notification.userInfo), keyboardDuration(notification.userInfo));
}

void BaseViewController::keyboardWillHideObserver(const fnd::Notification& notification) {
    keyboardWillHide(keyboardDuration(notification.userInfo));
}

// Call it once, after construction: a second call adds another pair of observers and each event
// would be handled twice. The callbacks hold the screen weakly, so they do not keep it alive, and
// lock it for the length of a call.
void BaseViewController::observeKeyboardNotifications() {
    std::weak_ptr<ui::ViewController> weak = weak_from_this();
    auto& center = fnd::NotificationCenter::defaultCenter();
    // A keyboard that shows for the screen above is not this one's; a hide
    // still reaches a covered screen, so it settles back before it shows again.
    keyboardObservers_.push_back(
        center.addObserver(ui::Notifications::keyboardWillShow, nullptr, [weak](const fnd::Notification& n) {
            auto self = std::static_pointer_cast<BaseViewController>(weak.lock());
            if (self && self->isVisible()) self->keyboardWillShowObserver(n);
        }));
    keyboardObservers_.push_back(
        center.addObserver(ui::Notifications::keyboardWillHide, nullptr, [weak](const fnd::Notification& n) {
            if (auto self = std::static_pointer_cast<BaseViewController>(weak.lock())) self->keyboardWillHideObserver(n);
        }));
}

unsigned BaseViewController::supportedInterfaceOrientations() const {
    if (traitCollection().userInterfaceIdiom == ui::UserInterfaceIdiom::pad) return ui::orientationAllButUpsideDown;
    return ui::orientationPortrait;
}

ui::InterfaceOrientation BaseViewController::preferredInterfaceOrientationForPresentation() const {
    if (traitCollection().userInterfaceIdiom == ui::UserInterfaceIdiom::pad)
        return ui::Application::shared().statusBarOrientation();
    return ui::InterfaceOrientation::portrait;
}

// A phone turned to landscape answers true while its supported orientations stay portrait only, so
// the interface can only rotate back to portrait.
bool BaseViewController::shouldAutorotate() const {
    switch (traitCollection().userInterfaceIdiom) {
    case ui::UserInterfaceIdiom::pad: return true;
    case ui::UserInterfaceIdiom::phone: return ui::Application::shared().deviceOrientation() != ui::DeviceOrientation::portrait;
    default: return false;
    }
}

} // namespace drovo
