/*
 * Starts and ends the application around one process-wide state, which holds the delegate and the
 * token of its state observer. Starting first ends any earlier run, then makes the delegate,
 * launches it, gives it a window and activates the application. Without a delegate it stops there
 * and returns null. Ending removes the observer before it lets go of the window and the delegate.
 */
#include "Platform/UI/ApplicationMain.hpp"

#include <optional>

#include "Platform/UI/Application.hpp"
#include "Platform/UI/ApplicationDelegate.hpp"
#include "Platform/UI/ViewController.hpp"
#include "Platform/UI/Window.hpp"

namespace ui {

ApplicationDelegate::~ApplicationDelegate() = default;

namespace {

struct ApplicationMainState {
    std::shared_ptr<ApplicationDelegate> delegate;
    std::optional<std::size_t> observer;
};

ApplicationMainState& applicationMainState() {
    static ApplicationMainState state;
    return state;
}

} // namespace

std::shared_ptr<ApplicationDelegate> applicationMain(ApplicationMainParts parts) {
    endApplicationMain();
    auto& app = Application::shared();
    auto& state = applicationMainState();
    auto delegate = parts.makeDelegate ? parts.makeDelegate() : nullptr;
    if (!delegate) return nullptr;
    state.delegate = delegate;

    // The application is launched inactive; it becomes active once the
    // interface shows.
    app.setApplicationState(ApplicationState::inactive);
    // Runs before the delegate is given its window, and the start goes on whatever this returns.
    delegate->didFinishLaunching(app, parts.launchOptions);

    auto window = std::make_shared<Window>();
    delegate->setWindow(window);
    if (parts.makeRootController) window->setRootViewController(parts.makeRootController());
    window->makeKeyAndVisible();

    // Shared because the callback outlives this function. The state before each change tells moves
    // to inactive apart: from background it is reported as entering the foreground, from active it
    // is not reported.
    auto previous = std::make_shared<ApplicationState>(app.applicationState());
    // Held weakly so that the observer does not keep the delegate alive.
    std::weak_ptr<ApplicationDelegate> weak = delegate;
    state.observer = app.observeState([weak, previous](ApplicationState to) {
        const auto from = *previous;
        *previous = to;
        auto d = weak.lock();
        if (!d) return;
        auto& application = Application::shared();
        if (to == ApplicationState::background) d->applicationDidEnterBackground(application);
        else if (to == ApplicationState::inactive && from == ApplicationState::background)
            d->applicationWillEnterForeground(application);
        else if (to == ApplicationState::active) d->applicationDidBecomeActive(application);
    });
    // Set after the observer is registered, so that this first activation can reach the delegate.
    app.setApplicationState(ApplicationState::active);
    return delegate;
}

std::shared_ptr<ApplicationDelegate> applicationDelegate() { return applicationMainState().delegate; }

void endApplicationMain() {
    auto& state = applicationMainState();
    if (state.observer) Application::shared().removeStateObserver(*state.observer);
    state.observer.reset();
    if (state.delegate) {
        if (auto window = state.delegate->window()) window->setRootViewController(nullptr);
        state.delegate->setWindow(nullptr);
    }
    state.delegate.reset();
}

} // namespace ui
