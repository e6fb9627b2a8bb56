/*
 * Swaps root controllers, shows the window and passes trait changes down its view tree. The hidden
 * flag decides the appearance calls: a root set while the window is hidden gets none until
 * makeKeyAndVisible shows it, and one set on a visible window gets them at once. The style and
 * size setters change a copy of the traits and go through setTraits, which ignores equal ones.
 */
#include "Platform/UI/Window.hpp"

#include "Platform/UI/Application.hpp"
#include "Platform/UI/ContainerFill.hpp"
#include "Platform/UI/Screen.hpp"
#include "Platform/UI/ScreenActions.hpp"
#include "Platform/UI/ViewController.hpp"

namespace ui {

Window::Window() : Window(Screen::main().bounds()) {}

Window::Window(Rect frame) : View(frame) {
    setSafeAreaInsets(Screen::main().safeAreaInsets());
    setHidden(true);
}

Window::~Window() = default;

void Window::setRootViewController(std::shared_ptr<ViewController> controller) {
    if (controller == root_) return;
    // Keeps the old controller alive past the reassignment of root_, so its transition can still
    // be ended below.
    auto old = root_;
    bool visible = !isHidden();
    if (old) {
        if (visible) old->beginAppearanceTransition(false, false);
        // Asks for the view only if loaded, so none is created just to be removed.
        if (old->viewIfLoaded()) old->view_->removeFromSuperview();
    }
    root_ = std::move(controller);
    if (root_) {
        root_->view()->setFrame(bounds());
        // Index 0 keeps the root's view beneath the window's other subviews.
        insertSubview(root_->view(), 0);
        if (auto self = weak_from_this().lock()) detail::fillContainer(root_->view(), self);
        if (visible) root_->beginAppearanceTransition(true, false);
    }
    // Transitions interleave: old begins, new begins, old ends, new ends.
    if (old && visible) old->endAppearanceTransition();
    if (root_ && visible) root_->endAppearanceTransition();
}

void Window::makeKeyAndVisible() {
    // shared_from_this throws unless a shared_ptr owns the window. An already visible window still
    // becomes key, but its root doesn't appear twice.
    Application::shared().makeKey(std::static_pointer_cast<Window>(shared_from_this()));
    if (!isHidden()) return;
    setHidden(false);
    if (root_) {
        root_->beginAppearanceTransition(true, false);
        root_->endAppearanceTransition();
    }
}

bool Window::isKeyWindow() const { return Application::shared().keyWindow().get() == this; }

void Window::setTraits(TraitCollection traits) {
    if (traits == traits_) return;
    TraitCollection previous = traits_;
    traits_ = traits;
    traitsDidChangeRecursively(previous);
}

void Window::setUserInterfaceStyle(UserInterfaceStyle style) {
    TraitCollection t = traits_;
    t.userInterfaceStyle = style;
    setTraits(t);
}

void Window::setContentSizeCategory(ContentSizeCategory category) {
    TraitCollection t = traits_;
    t.preferredContentSizeCategory = category;
    setTraits(t);
}

// What the console and back find on top, a screen presented from outside the
// root's chain included.
std::shared_ptr<ViewController> Window::topPresentedController() const { return ui::topPresentedController(*this); }

} // namespace ui
