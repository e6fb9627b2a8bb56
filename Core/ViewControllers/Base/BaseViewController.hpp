#pragma once
// The base of the application's screens: the light interface style whatever
// the system's, the view model's outputs bound before its inputs, life-cycle
// log lines tagged with the concrete class's name, a screen view each time it
// has appeared when the screen names itself, the swipe back of its stack
// freed from the stack's own refusal, keyboard hooks for the screens that ask
// for them, and the orientation rules (phones portrait, tablets all but upside
// down). Subscriptions go into `disposeBag`, which ends them with the screen.
//
// A screen states its class name (ClassName) to the base; "Init" and
// "Deallocated" carry it. A screen that states none is named after its
// dynamic type once its view loads, and writes no "Init" line.
#include <optional>
#include <string>
#include <vector>

#include "Core/ViewControllers/Base/ClassName.hpp"
#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/Geometry.hpp"
#include "Platform/UI/ViewController.hpp"

namespace fnd {
struct Notification;
}

namespace drovo {

class AdsBannerView;

class CORE_EXPORT BaseViewController : public ui::ViewController {
public:
    // The source path of the life-cycle lines; their tag is the class name.
    static constexpr const char* logFile = "Core/ViewControllers/Base/BaseViewController";

    BaseViewController();
    explicit BaseViewController(ClassName name);
    // Loads its view from the layout file registered under the name.
    explicit BaseViewController(std::string nibName);
    BaseViewController(ClassName name, std::string nibName);
    // Logs "Deallocated" under the class name.
    ~BaseViewController() override;

    // The stated name, else the dynamic type's.
    std::string className() const override;

    // The analytics name of the screen; none: no screen view is logged.
    virtual std::optional<std::string> screenName() const { return std::nullopt; }
    // Whether an interstitial may follow the screen's appearance.
    virtual bool canPresentInterstitial() const { return false; }
    // Subclasses bind their view model: outputs to views, then views to inputs.
    virtual void bindOutputs() {}
    virtual void bindInputs() {}
    // The keyboard's hooks (the screen moves its own views; the base nothing).
    virtual void keyboardWillShow(ui::Rect frame, double duration) {
        (void)frame;
        (void)duration;
    }
    virtual void keyboardWillHide(double duration) { (void)duration; }
    // Frees the stack's swipe back from the stack's own delegate, which
    // refuses it for screens with their own left bar items; any other
    // delegate is left in place.
    virtual void enableInteractivePop();
    // Read a keyboard notification (end frame and duration; zero when absent
    // or not numbers) and call the hooks.
    virtual void keyboardWillShowObserver(const fnd::Notification& notification);
    virtual void keyboardWillHideObserver(const fnd::Notification& notification);

    void viewDidLoad() override;
    void viewWillAppear(bool animated) override;
    void viewDidAppear(bool animated) override;
    virtual void didReceiveMemoryWarning();
    unsigned supportedInterfaceOrientations() const override;
    ui::InterfaceOrientation preferredInterfaceOrientationForPresentation() const override;
    bool shouldAutorotate() const override;

    rx::DisposeBag disposeBag;
    // The advertising banner slot, when the screen's layout has one.
    std::weak_ptr<AdsBannerView> adsBannerView;
    // Hands the slot this screen and starts loading the banner; nothing without a slot.
    void setupAdsBanner();

protected:
    void log(const std::string& message) const;
    // For screens that want the keyboard hooks: observes the keyboard's
    // will-show and will-hide notifications of the default centre while the
    // screen lives (held weakly).
    void observeKeyboardNotifications();

private:
    // The stated name, or the dynamic type's once the object is whole.
    mutable std::string tag_;
    std::vector<std::shared_ptr<void>> keyboardObservers_;
};

} // namespace drovo
