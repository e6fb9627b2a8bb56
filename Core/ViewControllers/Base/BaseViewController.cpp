#include "Core/ViewControllers/Base/BaseViewController.hpp"

#include "Core/Manager/FirebaseAnalyticsManager.hpp"
#include "Core/Manager/Logger.hpp"
#include "Platform/UI/Application.hpp"

namespace drovo {

BaseViewController::BaseViewController() = default;
BaseViewController::BaseViewController(std::string nibName) : ui::ViewController(std::move(nibName)) {}

BaseViewController::~BaseViewController() { log("Deallocated"); }

void BaseViewController::log(const std::string& message) const {
    // Known once a virtual call of the whole object has run (loading the view).
    if (tag_.empty()) return Logger::log(message, logFile, className());
    Logger::log(message, logFile, tag_);
}

void BaseViewController::viewDidLoad() {
    ui::ViewController::viewDidLoad();
    tag_ = className();
    overrideUserInterfaceStyle = ui::UserInterfaceStyle::light;
    bindOutputs();
    bindInputs();
    log("View Did Load");
}

void BaseViewController::viewDidAppear(bool animated) {
    ui::ViewController::viewDidAppear(animated);
    FirebaseAnalyticsManager::shared().logScreenView(screenName(), className());
}

void BaseViewController::didReceiveMemoryWarning() { log("Received memory warning"); }

unsigned BaseViewController::supportedInterfaceOrientations() const {
    if (traitCollection().userInterfaceIdiom == ui::UserInterfaceIdiom::pad) return ui::orientationAllButUpsideDown;
    return ui::orientationPortrait;
}

bool BaseViewController::shouldAutorotate() const {
    switch (traitCollection().userInterfaceIdiom) {
    case ui::UserInterfaceIdiom::pad: return true;
    case ui::UserInterfaceIdiom::phone: return ui::Application::shared().deviceOrientation() != ui::DeviceOrientation::portrait;
    default: return false;
    }
}

} // namespace drovo
