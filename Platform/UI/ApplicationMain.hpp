#pragma once
// The application main loop's start: makes the delegate, runs its launch,
// builds the main interface (a key window over the root controller the
// interface factory makes), forwards the application's life-cycle steps to
// the delegate and makes the application active. The run loop itself is the
// program's (dispatch::RunLoop::runMain, or the test clock).
#include <functional>
#include <memory>

#include "Platform/Foundation/Value.hpp"
#include "UIExport.hpp"

namespace ui {

class ApplicationDelegate;
class ViewController;

struct ApplicationMainParts {
    std::function<std::shared_ptr<ApplicationDelegate>()> makeDelegate;
    // The main interface's root controller (the storyboard's initial scene).
    std::function<std::shared_ptr<ViewController>()> makeRootController;
    fnd::Value::Object launchOptions;
};

// Returns the delegate, which the application keeps for the life of the
// process (until endApplicationMain, for tests).
UI_EXPORT std::shared_ptr<ApplicationDelegate> applicationMain(ApplicationMainParts parts);

// The delegate applicationMain made; null before it ran.
UI_EXPORT std::shared_ptr<ApplicationDelegate> applicationDelegate();

// Stops forwarding life-cycle steps and releases the delegate and its window.
UI_EXPORT void endApplicationMain();

} // namespace ui
