#pragma once
// The base of the application's screens: the light interface style whatever
// the system's, the view model's outputs bound before its inputs, life-cycle
// log lines tagged with the concrete class's name, a screen view each time it
// has appeared when the screen names itself, and the orientation rules
// (phones portrait, tablets all but upside down). Subscriptions go into
// `disposeBag`, which ends them with the screen.
#include <optional>
#include <string>

#include "CoreExport.hpp"
#include "Platform/Rx/DisposeBag.hpp"
#include "Platform/UI/ViewController.hpp"

namespace drovo {

class CORE_EXPORT BaseViewController : public ui::ViewController {
public:
    // The source path of the life-cycle lines; their tag is the class name.
    static constexpr const char* logFile = "Core/ViewControllers/Base/BaseViewController";

    BaseViewController();
    // Loads its view from the layout file registered under the name.
    explicit BaseViewController(std::string nibName);
    // Logs "Deallocated" under the class name its view was loaded with.
    ~BaseViewController() override;

    // The analytics name of the screen; none: no screen view is logged.
    virtual std::optional<std::string> screenName() const { return std::nullopt; }
    // Whether an interstitial may follow the screen's appearance.
    virtual bool canPresentInterstitial() const { return false; }
    // Subclasses bind their view model: outputs to views, then views to inputs.
    virtual void bindOutputs() {}
    virtual void bindInputs() {}

    void viewDidLoad() override;
    void viewDidAppear(bool animated) override;
    virtual void didReceiveMemoryWarning();
    unsigned supportedInterfaceOrientations() const override;
    bool shouldAutorotate() const override;

    rx::DisposeBag disposeBag;

protected:
    void log(const std::string& message) const;

private:
    // The concrete class's name, once the object is whole (a C++ base sees
    // only itself in its constructor and destructor).
    mutable std::string tag_;
};

} // namespace drovo
